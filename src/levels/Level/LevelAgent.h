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

} // namespace bb
