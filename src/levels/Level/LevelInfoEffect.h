#pragma once

#include "engine/scene/Asset.h"

namespace bb {

class LevelInfo;

// Base of the assets that hook into the life of the levels that list them.
class LevelInfoEffect : public Asset {
public:
    // At every start, also of a replay or a continue.
    virtual void OnLevelLoad() {}
    virtual void OnLevelUnload() {}
    virtual void OnActorSpawned() {}
    // Before the level manager's own event.
    virtual void OnLevelEnded(bool /*win*/) {}
    virtual void OnShowViewWin() {}
};

// Each calls that hook of a level's effects, in order. An absent level is skipped.
class LevelInfoUtils {
public:
    static void OnLevelLoad(const LevelInfo* level);
    static void OnLevelUnload(const LevelInfo* level);
    static void OnActorSpawned(const LevelInfo* level);
    static void OnLevelEnded(const LevelInfo* level, bool win);
    static void OnShowViewWin(const LevelInfo* level);
};

} // namespace bb
