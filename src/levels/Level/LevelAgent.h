#pragma once

#include "engine/scene/Component.h"
#include "levels/Level/LevelInfo.h"

namespace bb {

// Lets designer events unload, lock and unlock levels, and hear of an unload.
class LevelAgent final : public Component {
public:
    static void Describe(Type<LevelAgent>& type);

    void UnloadCurrentLevel();
    void UnlockLevel(LevelInfo* level);
    void LockLevel(LevelInfo* level);
    void UnlockCurrentLevel();
    void LockCurrentLevel();

private:
    void OnWake() override;

    DesignerEvent _onLevelUnload;
};

// When enabled in a level, hides its target in levels of one type or, inverted, in all others.
class HideByCurrentLevelInfoType final : public Component {
public:
    static void Describe(Type<HideByCurrentLevelInfoType>& type);

private:
    void OnEnable() override;

    Ref<Object> _target;
    LevelInfo::LevelType _type = LevelInfo::LevelType::Story;
    bool _inverse = false;
};

// Marks a scene as a level.
class Level final : public Component {};

} // namespace bb
