/*
 * Drives one OpenAL source, fed either by a whole shared buffer or by a queue of chunks decoded as
 * it plays. Each Update sets gain, pitch and direction; a whole clip is then started once, while a
 * stream goes through Refill, which renews the queue and starts the source when it is not playing.
 * The OpenAL context must be current for all of this, destructors included.
 */
#include "engine/audio/Voice.h"

#include <cmath>

#include <AL/al.h>

#include "engine/audio/OggDecoder.h"

namespace bb {

namespace {

// Two seconds of a stream wait on the card, so that it plays on through a long frame.
constexpr int CHUNKS_PER_SECOND = 4;
constexpr size_t CHUNKS_QUEUED = 8;

// The speakers stand 30 degrees to each side of the listener.
constexpr float SPEAKER_ANGLE_RADIANS = 0.5236f;

int SourceValue(unsigned source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

} // namespace

SampleBuffer::SampleBuffer(const std::vector<int16_t>& samples, const OggDecoder& format) {
    alGenBuffers(1, &_id);
    alBufferData(_id, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), format.Rate());
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &_id);
}

Voice::Voice() {
    alGenSources(1, &_source);
    // Positions count from the listener, so the one set in Update is purely a direction.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::Voice(const SampleBuffer& whole) : Voice() {
    // The voice does not own this buffer, which has to outlive it.
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole.Id()));
}

Voice::Voice(std::unique_ptr<OggDecoder> stream) : Voice() {
    _stream = std::move(stream);
}

Voice::~Voice() {
    // Deleting the source lets go of its queued buffers, which the members then delete after this
    // body.
    alDeleteSources(1, &_source);
}

void Voice::StartAt(float seconds) {
    if (_stream) {
        // 1.5 seconds at a rate of 44100 is frame 66150.
        _stream->Seek(static_cast<int>(seconds * static_cast<float>(_stream->Rate())));
    } else {
        alSourcef(_source, AL_SEC_OFFSET, seconds);
    }
}

void Voice::Update(const VoiceSettings& settings) {
    const float angle = settings.Pan * SPEAKER_ANGLE_RADIANS;
    alSourcef(_source, AL_GAIN, settings.Gain);
    alSourcef(_source, AL_PITCH, settings.Pitch);
    // A point at distance 1: pan 0 is straight ahead, and pan 1 is 30 degrees to the right, at
    // about (0.5, 0, -0.87).
    alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));

    if (_stream) {
        Refill(settings.Loop);
        return;
    }
    alSourcei(_source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
    // Without this flag, a clip that has ended would be started again by the next call.
    if (!_started) {
        alSourcePlay(_source);
        _started = true;
    }
}

void Voice::Refill(bool loop) {
    // Read first: a source that runs dry after this is restarted next time, once its played chunks are off the queue.
    const bool playing = SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        // Buffers come off in the order they were queued, so this one is the first in the list. It
        // must leave the source before it can be deleted.
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _queued.erase(_queued.begin());
    }
    while (_queued.size() < CHUNKS_QUEUED) {
        // The decoder does the looping, so a chunk can run over the end into the start. At a rate
        // of 44100 it holds 11025 frames.
        const std::vector<int16_t> samples = _stream->Read(_stream->Rate() / CHUNKS_PER_SECOND, loop);
        if (samples.empty()) {
            break;
        }
        const ALuint buffer = _queued.emplace_back(std::make_unique<SampleBuffer>(samples, *_stream))->Id();
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    if (!playing && !_queued.empty()) {
        alSourcePlay(_source);
    }
}

} // namespace bb
