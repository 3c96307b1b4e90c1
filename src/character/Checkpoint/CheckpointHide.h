#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Hides its object once the level has been won.
class CheckpointHide final : public Component {
private:
    void OnEnable() override;
};

} // namespace bb
