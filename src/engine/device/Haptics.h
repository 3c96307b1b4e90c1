#pragma once

#include <optional>

namespace bb {

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, SoftImpact };

// Short vibrations, felt on the first connected device that can rumble. Without one they pass unfelt.
class Haptics {
public:
    // Replaces the pulse that is playing.
    static void Play(HapticPattern pattern);
    static void StopAll();

    // True from the start of a pulse until shortly after its end, in real time.
    static bool JustPlayed();
    static std::optional<HapticPattern> LastPlayed();
};

} // namespace bb
