#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace bb {

// Reads an Ogg Vorbis file in memory piece by piece, as interleaved 16-bit samples.
class OggDecoder {
public:
    // Answers null when the bytes are not a mono or stereo Ogg Vorbis sound.
    static std::unique_ptr<OggDecoder> Open(std::string bytes);

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    int Frames() const { return _frames; }

    // Decodes the next frames. Without `loop` the answer is shorter at the end of the sound, and empty after it.
    std::vector<int16_t> Read(int frames, bool loop);
    void Seek(int frame);

private:
    struct Closer {
        void operator()(stb_vorbis* stream) const;
    };

    std::string _bytes;
    std::unique_ptr<stb_vorbis, Closer> _stream;
    int _channels = 0;
    int _rate = 0;
    int _frames = 0;
};

} // namespace bb
