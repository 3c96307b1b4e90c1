#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Stops game time and gameplay input, and forbids the pause view, for as long as it is enabled.
class RunHolder final : public Component {
    void OnEnable() override;
    void OnDisable() override;

    float _timeScale = 1;
};

} // namespace bb
