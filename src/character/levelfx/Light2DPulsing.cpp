/*
 * Blends a light between two colours by Perlin noise over time; the derived kind also moves its
 * size along a looping curve. The x position is read once, on the first frame, so a light that
 * moves later keeps its pattern.
 */
#include "character/levelfx/Light2DPulsing.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/Time.h"

namespace bb {

void Light2DPulsing::Describe(Type<Light2DPulsing>& type) {
    type.Field("_light", &Light2DPulsing::_light, Required)
        .Field("_color0", &Light2DPulsing::_color0)
        .Field("_color1", &Light2DPulsing::_color1)
        .Field("_amplitude", &Light2DPulsing::_amplitude)
        .Field("_frequency", &Light2DPulsing::_frequency);
}

void Light2DPulsing::OnFirstFrame() {
    _x = Position().x;
}

void Light2DPulsing::OnUpdate() {
    if (_light) {
        // Shifts the noise from about -1 to 1 into 0 to 1: a value of 0.5 becomes 0.75, and an
        // amplitude of 0.4 makes the blend 0.3.
        const float noise = (1 + glm::perlin(Vec2(_x, Time::Now() * _frequency))) / 2;
        _lerp = noise * _amplitude;
        _light->Tint = Lerp(_color0, _color1, _lerp);
    }
}

void NewLight2DPulsing::Describe(Type<NewLight2DPulsing>& type) {
    type.Base<Light2DPulsing>().Field("_lightSizeCurve", &NewLight2DPulsing::_lightSizeCurve);
}

void NewLight2DPulsing::OnFirstFrame() {
    Light2DPulsing::OnFirstFrame();
    _lightStartSize = _light ? _light->Size : 0;
}

void NewLight2DPulsing::OnUpdate() {
    const float counter = _lightCurveCounter + Time::Delta();
    _lightCurveCounter = counter > 1 ? 0 : counter;
    Light2DPulsing::OnUpdate();
    if (_light) {
        // The size trails the curve: in a frame of 0.02 seconds it closes 2% of the gap.
        _light->Size =
            Lerp(_light->Size, _lightStartSize + _lightSizeCurve.Evaluate(_lightCurveCounter), Time::Delta());
    }
}

} // namespace bb
