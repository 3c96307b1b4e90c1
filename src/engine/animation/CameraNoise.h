#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace bb {

// The character of a shake: waves that add up, at gains of 1.
class NoiseSettings final : public Asset {
public:
    struct Wave {
        static void Describe(Type<Wave>& type) {
            type.Field("Amplitude", &Wave::Amplitude).Field("Frequency", &Wave::Frequency);
        }

        // World units, and swings a second, along x and y.
        Vec2 Amplitude{};
        Vec2 Frequency{};
    };

    static void Describe(Type<NoiseSettings>& type) { type.Field("Waves", &NoiseSettings::Waves); }

    std::vector<Wave> Waves;
};

// Shakes the view of the virtual camera on its object.
class CameraNoise final : public Component {
public:
    static void Describe(Type<CameraNoise>& type);

    // How far the view is off after that much more time.
    Vec2 Advance(float seconds);

    Ref<NoiseSettings> NoiseProfile;
    float AmplitudeGain = 0;
    float FrequencyGain = 0;

private:
    double _time = 0;
};

} // namespace bb
