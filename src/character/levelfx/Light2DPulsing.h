#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Light2D.h"

namespace bb {

// Lets a light flicker between two colours. Lights in different places flicker differently.
class Light2DPulsing : public Component {
public:
    static void Describe(Type<Light2DPulsing>& type);

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Light2D> _light;

private:
    Color _color0 = Color::White();
    Color _color1 = Color::Black();
    float _amplitude = 0;
    float _frequency = 0;
    float _x = 0;
    // The last noise value.
    float _lerp = 0;
};

// A flickering light that also swells and shrinks along a curve, once a second.
class NewLight2DPulsing final : public Light2DPulsing {
public:
    static void Describe(Type<NewLight2DPulsing>& type);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Added to the light's starting size.
    Curve _lightSizeCurve;
    float _lightStartSize = 0;
    float _lightCurveCounter = 0;
};

} // namespace bb
