#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace bb {

// Fades the graphic on its object to another colour and back, for as long as it is enabled.
class ColorPulse final : public Component {
public:
    static void Describe(Type<ColorPulse>& type);

    Color EndColor;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Of one way.
    float _duration = 0.6f;
    Color _startColor;
    Tween _tween;
};

} // namespace bb
