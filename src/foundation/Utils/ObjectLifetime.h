#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Destroys its object when it is disabled.
class DestroyOnDisabled final : public Component {
private:
    void OnDisable() override { GetObject().Destroy(); }
};

// Keeps its object when its scene is unloaded.
class DontDestroyMe final : public Component {
private:
    void OnWake() override { GetObject().KeepAcrossScenes(); }
};

} // namespace bb
