/*
 * Plays a clip by keeping its own position in seconds and passing gain, pitch and pan to a voice,
 * if there is one. Play enters the source in the shared list of sounding ones, UpdateAll advances
 * those in the list, and Stop takes the source out and releases its voice. The position moves on
 * without a voice too, so a silent sound ends on time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Voice.h"
#include "engine/ui/Canvas.h"

namespace bb {
namespace {

constexpr float LOWEST_PITCH = 0.01f;
// A sound this far to one side comes from that speaker alone.
constexpr float FULL_PAN_DISTANCE = 20;

} // namespace

void AudioRolloff::Describe(Type<AudioRolloff>& type) {
    type.Field("Mode", &AudioRolloff::Kind)
        .Field("MinDistance", &AudioRolloff::MinDistance)
        .Field("MaxDistance", &AudioRolloff::MaxDistance)
        .Field("Custom", &AudioRolloff::Custom)
        .Field("Spread", &AudioRolloff::Spread);
}

float AudioRolloff::GainAt(float distance) const {
    // Checked first for all modes, so the custom curve is read below 1 and a MaxDistance of 0 is
    // never divided by.
    if (distance >= MaxDistance) {
        return 0;
    }
    if (Kind == Mode::Custom) {
        return Clamp01(Custom.Evaluate(distance / MaxDistance));
    }
    if (distance <= MinDistance) {
        return 1;
    }
    // With distances 10 and 40, linear gives 0.5 at 25. Logarithmic gives 0.5 at 20 and still 0.25
    // just before the cut to silence at 40.
    return Kind == Mode::Linear ? InverseLerp(MaxDistance, MinDistance, distance) : MinDistance / distance;
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("Clip", &AudioSource::Clip)
        .Field("Volume", &AudioSource::Volume)
        .Field("Pitch", &AudioSource::Pitch)
        .Field("Loop", &AudioSource::Loop)
        .Field("SpatialBlend", &AudioSource::SpatialBlend)
        .Field("Rolloff", &AudioSource::Rolloff)
        .Field("PlayOnEnable", &AudioSource::_playOnEnable)
        .Action("Play", &AudioSource::Play)
        .Action("Stop", &AudioSource::Stop);
}

void AudioSource::UpdateAll() {
    // Goes over a copy, because Advance may stop a source and so erase it from the list.
    for (const auto& source : std::vector(_sounding)) {
        source->Advance();
    }
}

bool AudioSource::IsInWorld(const Object& place) {
    const Canvas* canvas = place.GetInParents<Canvas>();
    return !canvas || canvas->Mode == CanvasMode::World;
}

void AudioSource::Play() {
    Stop();
    if (!Clip || !IsActiveAndEnabled()) {
        return;
    }
    _playing = Clip;
    _fresh = true;
    // May be empty, which does not keep the source from counting as playing.
    _voice = AudioDevice::Acquire(*Clip);
    _sounding.emplace_back(this);
}

void AudioSource::PlayFrom(float seconds) {
    Play();
    // Wraps around the clip: 7 seconds into one of 5 seconds starts at 2. The voice is moved here
    // because it starts sounding only at its first Update.
    _position = _playing ? Repeat(seconds, _playing->Length) : 0;
    if (const auto voice = _voice.lock()) {
        voice->StartAt(_position);
    }
}

void AudioSource::Stop() {
    // Only a playing source has a voice and a place in the list, so a repeated call just resets
    // the position.
    if (std::exchange(_playing, nullptr)) {
        AudioDevice::Release(std::exchange(_voice, {}));
        std::erase(_sounding, Ref(this));
    }
    _position = 0;
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::Advance() {
    // The first step after Play adds no time, since the sound is only now about to start.
    if (!std::exchange(_fresh, false)) {
        _position += Time::UnscaledDelta() * std::max(Pitch, LOWEST_PITCH);
    }
    // A looping source goes past this check and is wrapped below: 5.2 seconds into a clip of 5
    // becomes 0.2.
    if (Clip != _playing || (!Loop && _position >= _playing->Length)) {
        Stop();
        return;
    }
    _position = Repeat(_position, _playing->Length);
    if (const auto voice = _voice.lock()) {
        voice->Update(Settings());
    }
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings settings{.Pitch = std::max(Pitch, LOWEST_PITCH), .Loop = Loop};
    settings.Gain = Clamp01(Volume) * Clamp01(AudioListener::Volume) * (Output ? Output->Gain() : 1);
    const AudioListener* listener = AudioListener::Current();
    if (listener && SpatialBlend > 0 && IsInWorld(GetObject())) {
        const Vec2 offset = Position() - listener->Position();
        const float distance = glm::length(offset);
        const float spread = Clamp01(Rolloff.Spread.Evaluate(InverseLerp(0, Rolloff.MaxDistance, distance)));
        // The blend moves between flat and positional: a distance gain of 0.4 at a blend of 0.5
        // gives 0.7.
        settings.Gain *= Lerp(1.0f, Rolloff.GainAt(distance), SpatialBlend);
        // A sound 10 units to the right, fully positional and without spread, gets a pan of 0.5. A
        // spread of 1 brings it to the middle.
        settings.Pan = Clamp(offset.x / FULL_PAN_DISTANCE, -1.0f, 1.0f) * (1 - spread) * Clamp01(SpatialBlend);
    }
    return settings;
}

} // namespace bb
