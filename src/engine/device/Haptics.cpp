/*
 * Turns a named pattern into two motor strengths and a length, and offers them to each joystick in
 * turn until one accepts. Play() also notes the pattern and the time at which its aftermath ends,
 * whether or not a device rumbled, so the two queries answer the same on a machine without one.
 */
#include "engine/device/Haptics.h"

#include <SDL.h>

#include "engine/core/Time.h"

namespace bb {
namespace {

// The strengths of the two motors, from 0 to 1.
struct Pulse {
    float Heavy;
    float Light;
    float Seconds;
};

constexpr double AFTERMATH_SECONDS = 0.1;

std::optional<HapticPattern> lastPlayed;
double quietFrom = 0;

Pulse PulseOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection:
            return {0, 0.4f, 0.04f};
        case HapticPattern::Success:
            return {0.3f, 0.8f, 0.24f};
        case HapticPattern::Warning:
            return {0.7f, 0.3f, 0.28f};
        case HapticPattern::Failure:
            return {1, 0.5f, 0.48f};
        case HapticPattern::LightImpact:
            return {0.15f, 0.4f, 0.04f};
        case HapticPattern::MediumImpact:
            return {0.5f, 0.5f, 0.08f};
        case HapticPattern::HeavyImpact:
            return {1, 1, 0.16f};
        case HapticPattern::SoftImpact:
            return {0.3f, 0, 0.16f};
    }
    return {};
}

void Rumble(const Pulse& pulse) {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
        return;
    }
    // Fractions are scaled to SDL's 16-bit range and cut, not rounded: 0.5 becomes 32767.
    const auto strength = [](float fraction) { return static_cast<Uint16>(fraction * SDL_MAX_UINT16); };
    const auto milliseconds = static_cast<Uint32>(pulse.Seconds * 1000);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // The window opens each device as it is plugged in.
        SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // A device that was never opened is null here, and one that cannot rumble answers with an
        // error; both send the search on to the next.
        if (device != nullptr &&
            SDL_JoystickRumble(device, strength(pulse.Heavy), strength(pulse.Light), milliseconds) == 0) {
            return;
        }
    }
}

} // namespace

void Haptics::Play(HapticPattern pattern) {
    const Pulse pulse = PulseOf(pattern);
    lastPlayed = pattern;
    // A Success played at 10 s lasts 0.24 s, so JustPlayed() holds until 10.34 s.
    quietFrom = Time::RealNow() + pulse.Seconds + AFTERMATH_SECONDS;
    Rumble(pulse);
}

void Haptics::StopAll() {
    // Zero strength ends the rumble that is under way.
    Rumble({});
}

bool Haptics::JustPlayed() {
    return Time::RealNow() < quietFrom;
}

std::optional<HapticPattern> Haptics::LastPlayed() {
    return lastPlayed;
}

} // namespace bb
