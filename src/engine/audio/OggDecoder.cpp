/*
 * Decodes Ogg Vorbis from memory through stb_vorbis. Open notes the format and the length, after
 * which Read and Seek move one position through the stream, so two voices cannot share a decoder.
 */
#include "engine/audio/OggDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace bb {

void OggDecoder::Closer::operator()(stb_vorbis* stream) const {
    stb_vorbis_close(stream);
}

std::unique_ptr<OggDecoder> OggDecoder::Open(std::string bytes) {
    auto decoder = std::make_unique<OggDecoder>();
    // The stream reads from these bytes without copying them, so they must be in their final place
    // before it opens and stay unchanged while it lives.
    decoder->_bytes = std::move(bytes);
    decoder->_stream.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(decoder->_bytes.data()),
                                                  static_cast<int>(decoder->_bytes.size()), nullptr, nullptr));
    if (!decoder->_stream) {
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder->_stream.get());
    decoder->_channels = info.channels;
    decoder->_rate = static_cast<int>(info.sample_rate);
    decoder->_frames = static_cast<int>(stb_vorbis_stream_length_in_samples(decoder->_stream.get()));
    if (info.channels > 2 || decoder->_frames <= 0) {
        return nullptr;
    }
    return decoder;
}

void OggDecoder::Seek(int frame) {
    stb_vorbis_seek(_stream.get(), static_cast<unsigned>(frame));
}

std::vector<int16_t> OggDecoder::Read(int frames, bool loop) {
    std::vector<int16_t> samples(static_cast<size_t>(frames) * static_cast<size_t>(_channels));
    size_t filled = 0;
    // Set by a rewind until something is decoded again. Without it, a stream that yields nothing
    // from its start would loop here forever.
    bool justRewound = false;
    while (filled < samples.size()) {
        const int decoded = stb_vorbis_get_samples_short_interleaved(_stream.get(), _channels, &samples[filled],
                                                                     static_cast<int>(samples.size() - filled));
        // The library answers in frames but the vector counts single samples: 100 stereo frames
        // fill 200.
        filled += static_cast<size_t>(decoded) * static_cast<size_t>(_channels);
        if (decoded > 0) {
            justRewound = false;
        } else if (loop && !justRewound) {
            stb_vorbis_seek_start(_stream.get());
            justRewound = true;
        } else {
            break;
        }
    }
    samples.resize(filled);
    return samples;
}

} // namespace bb
