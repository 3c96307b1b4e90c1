#pragma once

#include "engine/scene/Component.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

// Tells designer events, each time it is enabled, whether an item is locked.
class DesignerEventForLockOnEnable final : public Component {
public:
    static void Describe(Type<DesignerEventForLockOnEnable>& type);

private:
    void OnEnable() override;
    void OnFirstFrame() override { _first = false; }

    // Skips the enabling that comes with the scene's load, when the saves have not been read yet.
    bool _skipFirst = false;
    Ref<ScriptableWithID> _info;
    DesignerEvent _locked;
    DesignerEvent _unlocked;
    DesignerEventOf<bool> _dynamicLocked;
    DesignerEventOf<bool> _dynamicUnlocked;
    bool _first = true;
};

} // namespace bb
