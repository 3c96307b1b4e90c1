/*
 * Keeps the one open sound device, its decoded clips and its voices behind a single pointer, which
 * is null while there is no sound. Open and OpenLoopback both close what was open before and hand
 * the new device to Adopt. Acquire keeps the owning reference to each voice it makes, so callers
 * hold weak ones that expire after Release or Close.
 */
#include "engine/audio/AudioDevice.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/Voice.h"
#include "engine/content/MediaFile.h"
#include "engine/core/Log.h"

namespace bb {

namespace {

// Clips of at least this length get a decoder for each voice. Shorter ones are decoded whole once
// and shared by their voices.
constexpr float STREAMED_FROM_SECONDS = 5;
constexpr size_t MAX_VOICES = 96;

// An open device with all that must go before it does.
struct OpenDevice {
    ALCdevice* Device;
    ALCcontext* Context;
    std::unordered_map<std::string, SampleBuffer> DecodedClips;
    std::vector<std::shared_ptr<Voice>> Voices;
};

// Never destroyed, because the sound library may have shut itself down before the statics of the program go.
OpenDevice* opened = nullptr;

void Adopt(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes) : nullptr;
    // Covers a missing device as well as one that gave no context; in the second case the device
    // still has to be closed.
    if (context == nullptr) {
        if (device != nullptr) {
            alcCloseDevice(device);
        }
        Log::Info("No sound card was found: the game is silent.");
        return;
    }
    alcMakeContextCurrent(context);
    // Distance is already part of the gain that a voice is given, so the library must not weaken
    // the sound a second time.
    alDistanceModel(AL_NONE);
    opened = std::make_unique<OpenDevice>(OpenDevice{device, context, {}, {}}).release();
}

std::shared_ptr<Voice> MakeVoice(const AudioClip& clip) {
    if (const auto decoded = opened->DecodedClips.find(clip.AssetName()); decoded != opened->DecodedClips.end()) {
        return std::make_shared<Voice>(decoded->second);
    }
    std::unique_ptr<OggDecoder> decoder = OggDecoder::Open(ReadMediaFile(clip.AssetName()).value_or(""));
    if (!decoder) {
        Log::Error("The sound {} could not be read.", clip.AssetName());
        return nullptr;
    }
    if (clip.Length >= STREAMED_FROM_SECONDS) {
        return std::make_shared<Voice>(std::move(decoder));
    }
    // Reads every frame in one go. The buffer is built inside the map because it cannot be copied,
    // and it stays in place there while the map grows.
    const auto added =
        opened->DecodedClips.try_emplace(clip.AssetName(), decoder->Read(decoder->Frames(), false), *decoder);
    return std::make_shared<Voice>(added.first->second);
}

} // namespace

void AudioDevice::Open() {
    Close();
    Adopt(alcOpenDevice(nullptr), nullptr);
}

void AudioDevice::OpenLoopback() {
    Close();
    const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           LOOPBACK_RATE,
                                           0};
    Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

void AudioDevice::Close() {
    const std::unique_ptr<OpenDevice> closing(std::exchange(opened, nullptr));
    if (!closing) {
        return;
    }
    // The order matters: OpenAL refuses to delete a buffer that a source still uses, so voices go
    // before clips, and both need the context to be current still.
    closing->Voices.clear();
    closing->DecodedClips.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(closing->Context);
    alcCloseDevice(closing->Device);
}

bool AudioDevice::IsOpen() {
    return opened != nullptr;
}

void AudioDevice::SetPaused(bool paused) {
    if (IsOpen()) {
        paused ? alcDevicePauseSOFT(opened->Device) : alcDeviceResumeSOFT(opened->Device);
    }
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two samples to a frame, so 100 frames give 200 values. They start at zero, which is the
    // silence answered when no device is open.
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    if (IsOpen()) {
        alcRenderSamplesSOFT(opened->Device, samples.data(), frames);
    }
    return samples;
}

std::weak_ptr<Voice> AudioDevice::Acquire(const AudioClip& clip) {
    if (!IsOpen() || opened->Voices.size() >= MAX_VOICES) {
        return {};
    }
    std::shared_ptr<Voice> voice = MakeVoice(clip);
    if (voice) {
        opened->Voices.push_back(voice);
    }
    return voice;
}

void AudioDevice::Release(const std::weak_ptr<Voice>& voice) {
    // An expired reference, as after Close, does nothing.
    if (const std::shared_ptr<Voice> released = voice.lock()) {
        std::erase(opened->Voices, released);
    }
}

} // namespace bb
