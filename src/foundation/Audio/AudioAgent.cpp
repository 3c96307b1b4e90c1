/*
 * Turns designer calls into sounds on the agent's channel. FX and UI sounds go through the shared
 * _property, which SetProperty fills from the fields and GetProperty completes with a clip and a
 * parent; music goes straight to AudioManager. In a periodic mode FX calls start a routine that
 * keeps choosing and playing clips until it is stopped. Invalid indices play nothing.
 */
#include "foundation/Audio/AudioAgent.h"

#include "foundation/Audio/AudioManager.h"
#include "foundation/Audio/RandomClipIndex.h"

namespace bb {

void AudioAgent::Describe(Type<AudioAgent>& type) {
    type.Field("clips", &AudioAgent::_clips)
        .Field("_preventRepeating", &AudioAgent::_preventRepeating)
        .Field("_channel", &AudioAgent::_channel)
        .Field("_parent", &AudioAgent::_parent)
        .Field("_playMode", &AudioAgent::_playMode)
        .Field("_volume", &AudioAgent::_volume)
        .Field("_pitch", &AudioAgent::_pitch)
        .Field("_range", &AudioAgent::_range)
        .Field("_fadeInOut", &AudioAgent::_fadeInOut)
        .Field("_loop", &AudioAgent::_loop)
        .Field("_is3D", &AudioAgent::_is3D)
        .Field("_bypassEffects", &AudioAgent::_bypassEffects)
        .Field("_periodicDelay", &AudioAgent::_periodicDelay)
        .Field("_delayFirst", &AudioAgent::_delayFirst)
        .Field("_musicVolume", &AudioAgent::_musicVolume)
        .Action("PlayIndex", &AudioAgent::PlayIndex)
        .Action("PlayRandom", &AudioAgent::PlayRandom)
        .Action("PlayFXIndex", &AudioAgent::PlayFXIndex)
        .Action("PlayFXRandom", &AudioAgent::PlayFXRandom)
        .Action("PlayUIIndex", &AudioAgent::PlayUIIndex)
        .Action("PlayUIRandom", &AudioAgent::PlayUIRandom)
        .Action("PlayMusic", &AudioAgent::PlayMusic)
        .Action("PlayMusicFadeIn", &AudioAgent::PlayMusicFadeIn)
        .Action("StopCurrent", &AudioAgent::StopCurrent)
        .Action("ChangeChannel", &AudioAgent::ChangeChannel)
        .Action("ChangeParent", &AudioAgent::ChangeParent)
        .Action("ChangePlayMode", &AudioAgent::ChangePlayMode)
        .Action("ChangeRange", &AudioAgent::ChangeRange)
        .Action("ChangeLoop", &AudioAgent::ChangeLoop)
        .Action("ChangeFadeIn", &AudioAgent::ChangeFadeIn)
        .Action("ChangeFadeOut", &AudioAgent::ChangeFadeOut)
        .Action("ChangePitch", &AudioAgent::ChangePitch);
}

void AudioAgent::PlayIndex(int index) {
    if (IsFX()) {
        PlayFXIndex(index);
    } else if (IsMusic()) {
        PlayMusic(index);
    } else {
        PlayUIIndex(index);
    }
}

void AudioAgent::PlayRandom() {
    if (IsFX()) {
        PlayFXRandom();
    } else if (!IsMusic()) {
        PlayUIRandom();
    } else {
        Log::Warning("PlayRandom method called in AudioAgent on {}. Music can be played only by giving it an index.",
                     GetObject().Name());
    }
}

void AudioAgent::PlayFXIndex(int index) {
    // IsPeriodic also asks for the FX channel, so an agent on another channel plays the clip just
    // once here, whatever its play mode.
    IsPeriodic() ? StartFXPeriodic(index) : PlayFX(index);
}

void AudioAgent::PlayFXRandom() {
    IsPeriodic() ? StartFXPeriodic(AT_RANDOM) : PlayFX(GetRandomIndex());
}

void AudioAgent::PlayUIIndex(int index) {
    if (IsIndexValid(index)) {
        AudioManager::PlayUISound(GetProperty(_clips[index]));
    }
}

// Uses _musicVolume and not _volume, and leaves _property alone, so StopCurrent does not end the
// music.
void AudioAgent::PlayMusic(int index) const {
    if (IsIndexValid(index)) {
        AudioManager::PlayMusic(_clips[index], _musicVolume);
    }
}

void AudioAgent::PlayMusicFadeIn(int index) const {
    if (IsIndexValid(index)) {
        AudioManager::PlayMusicFadeIn(_clips[index], _musicVolume);
    }
}

void AudioAgent::StopCurrent() {
    // The routine has to end as well as the sound, or it would start the next clip after its
    // delay.
    StopAllRoutines();
    _property.Stop();
}

bool AudioAgent::IsPeriodic() const {
    return IsFX() && (_playMode == PlayMode::PeriodicSequential || _playMode == PlayMode::PeriodicRandom);
}

int AudioAgent::GetRandomIndex() {
    // Repeats are ruled out only with two or more clips; with a single one there would be nothing
    // left to choose.
    return RandomClipIndex(static_cast<int>(_clips.size()), _lastRND, _preventRepeating && NeedToPreventRepeating());
}

void AudioAgent::SetProperty() {
    // Starting from an empty property also drops the last clip and player, so the next sound does
    // not continue on the old player.
    _property = {};
    _property.Loop = _loop;
    _property.Range = _range;
    _property.Is3D = IsFX() && _is3D;
    _property.BypassEffects = _bypassEffects;
    _property.Destroy = DestroyAudioPlay();
    // Outside the periodic modes the range is empty, so a single sound does not inherit the delay
    // set for repeated ones.
    _property.DelayRange = IsPeriodic() ? _periodicDelay : Vec2{};
    _property.VolumeRange = _volume;
    _property.PitchRange = _pitch;
    _property.FadeInOut = _fadeInOut;
}

// Refreshes only the clip and the parent; the rest stays as SetProperty left it. Without a living
// _parent the sound belongs to the agent's own object. The result is the shared property itself,
// so the next call overwrites it.
AudioProperty& AudioAgent::GetProperty(AudioClip* clip) {
    _property.Clip = clip;
    _property.Parent = _parent ? _parent.Get() : &GetObject();
    return _property;
}

void AudioAgent::PlayFX(int index) {
    if (IsIndexValid(index)) {
        AudioManager::PlayFXSound(GetProperty(_clips[index]));
    }
}

void AudioAgent::StartFXPeriodic(int index) {
    // A call made while the routine runs is ignored, even with another index, so two loops never
    // play over each other.
    if (!_periodicCoroutine) {
        _periodicCoroutine = Start(PlayFXPeriodic(index));
    }
}

Routine AudioAgent::PlayFXPeriodic(int index) {
    // Read once, so a later change of the property does not alter the waits of a routine that is
    // already running.
    const float delay = _property.Delay();
    if (_delayFirst) {
        co_await Seconds(delay + (_property.Clip ? _property.Clip->Length : 0));
    }
    // The index only picks the starting clip or asks for random ones; next does the counting. With
    // three clips and index 1 the order is 1, 2, 0, 1 and so on, since 3 is past the end and
    // becomes 0. With an empty list index 0 is invalid too, so the loop goes on in silence.
    for (int next = index;; ++next) {
        next = index == AT_RANDOM ? GetRandomIndex() : (next < std::ssize(_clips) ? next : 0);
        PlayFX(next);
        co_await Seconds(delay);
    }
}

} // namespace bb
