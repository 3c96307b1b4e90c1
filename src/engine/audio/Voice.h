#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace bb {

class OggDecoder;

// How a voice is heard.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    float Pan = 0; // -1 is left, 1 is right; a stereo clip keeps its own picture
    bool Loop = false;
};

// Decoded samples held by the sound card.
class SampleBuffer {
public:
    SampleBuffer(const std::vector<int16_t>& samples, const OggDecoder& format);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
};

// One sound on the sound card: a whole decoded clip, or a long one that is decoded just ahead of what is heard.
class Voice {
public:
    explicit Voice(const SampleBuffer& whole);
    explicit Voice(std::unique_ptr<OggDecoder> stream);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Only before the first Update.
    void StartAt(float seconds);
    // Call it every frame. The first call starts the sound.
    void Update(const VoiceSettings& settings);

private:
    Voice();
    void Refill(bool loop);

    unsigned _source = 0;
    bool _started = false;
    std::unique_ptr<OggDecoder> _stream;
    std::vector<std::unique_ptr<SampleBuffer>> _queued;
};

} // namespace bb
