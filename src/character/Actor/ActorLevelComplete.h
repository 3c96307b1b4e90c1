#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Switches the character off a while after the level has ended, and at once when the level is left.
class ActorLevelComplete final : public Component {
private:
    void OnWake() override;
    void LevelEnded() { GetObject().SetActive(false); }
};

} // namespace bb
