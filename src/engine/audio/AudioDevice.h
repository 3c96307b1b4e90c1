#pragma once

#include <memory>
#include <vector>

namespace bb {

class AudioClip;
class Voice;

// The sound card. While none is open the game runs just the same, in silence, and no sound is ever decoded.
class AudioDevice {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    // Opens the default sound card. Having none is logged and is not an error.
    static void Open();

    // Opens a device that plays into memory, for `Render`.
    static void OpenLoopback();

    static void Close();
    static bool IsOpen();
    static void SetPaused(bool paused);

    // Advances the loopback device and answers what it played, as interleaved left and right samples.
    static std::vector<float> Render(int frames);

    // A silent voice at the start of the clip, which the device owns until `Release` or `Close`. Empty without a
    // device, when all its voices are taken, or when the clip cannot be read.
    static std::weak_ptr<Voice> Acquire(const AudioClip& clip);
    static void Release(const std::weak_ptr<Voice>& voice);
};

} // namespace bb
