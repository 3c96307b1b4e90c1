#pragma once

#include "engine/scene/Component.h"

namespace bb {

class RectTransform;

// Mirrors the powerup buttons for left-handed play.
class PowerupInGameplayUIPlacing final : public Component {
public:
    static void Describe(Type<PowerupInGameplayUIPlacing>& type);

private:
    void OnWake() override;
    void OnEnable() override;

    std::vector<Ref<RectTransform>> _targets;
    std::vector<Vec2> _position;
};

} // namespace bb
