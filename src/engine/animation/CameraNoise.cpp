/*
 * Adds up sine waves into an offset that shakes a camera's view.
 */
#include "engine/animation/CameraNoise.h"

namespace bb {

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Field("NoiseProfile", &CameraNoise::NoiseProfile)
        .Field("AmplitudeGain", &CameraNoise::AmplitudeGain)
        .Field("FrequencyGain", &CameraNoise::FrequencyGain);
}

Vec2 CameraNoise::Advance(float seconds) {
    if (!NoiseProfile || AmplitudeGain == 0) {
        // Rewinding makes the next shake start from no offset, as every sine is 0 at time 0.
        _time = 0;
        return {};
    }
    // The gain scales the step and not the total, so changing it alters the pace without a jump.
    _time += seconds * FrequencyGain;
    const double angle = 2 * std::numbers::pi * _time;
    Vec2 offset{};
    for (const NoiseSettings::Wave& wave : NoiseProfile->Waves) {
        offset += wave.Amplitude * Vec2(std::sin(angle * wave.Frequency.x), std::sin(angle * wave.Frequency.y));
    }
    return offset * AmplitudeGain;
}

} // namespace bb
