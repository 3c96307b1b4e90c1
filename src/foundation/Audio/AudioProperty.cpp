/*
 * Turns a sound's settings into a playing source. Setup writes the clip and a freshly drawn volume
 * and pitch onto the player, which is made on first need, and Play starts it and arranges the
 * fades. A sound that does not loop ends itself through a delayed fade-out, and Stop takes the
 * same way out early: in both cases the end of the fade runs DoStop.
 */
#include "foundation/Audio/AudioProperty.h"

#include "engine/audio/SoundVariety.h"
#include "foundation/Audio/AudioManager.h"

namespace bb {

AudioPlayer* AudioProperty::Player() {
    if (!_player) {
        _player = AudioManager::InstantiateSource(Parent);
    }
    return _player;
}

float AudioProperty::Volume() const {
    return SoundVariety::Within(VolumeRange);
}

float AudioProperty::Pitch() const {
    return SoundVariety::Within(PitchRange);
}

float AudioProperty::Delay() const {
    return SoundVariety::Within(DelayRange);
}

bool AudioProperty::Setup() {
    if (!Clip || !Player() || _player->Source().Clip == Clip) {
        return false;
    }
    AudioSource& source = _player->Source();
    source.Clip = Clip;
    source.Volume = Volume();
    source.Pitch = Pitch();
    source.Loop = Loop;
    source.BypassEffects = BypassEffects;
    source.SpatialBlend = Is3D ? 1 : 0;
    if (Range >= 0) {
        source.Rolloff.MaxDistance = Range;
    }
    return true;
}

void AudioProperty::Play() {
    if (!Clip || !Player()) {
        return;
    }
    // A fade-out still pending from an earlier Play would otherwise stop the new sound partway.
    _player->KillFades();
    _player->Play();
    _player->Source().Volume = FadeIn() > 0 ? 0 : Volume();
    if (FadeIn() > 0) {
        _player->Fade(Volume(), FadeIn());
    }
    if (!Loop) {
        StopAfter(_player->Fade(0, FadeOut()).Delay(Clip->Length - FadeOut()));
    }
}

void AudioProperty::SetupAndPlay() {
    // When the player already holds this clip, Setup declines and the sound is left as it is, not
    // restarted.
    if (Setup()) {
        Play();
    }
}

void AudioProperty::SetupAndPlay(AudioMixerGroup* group) {
    SetupAndPlay();
    // Without a clip no player may have been made. The group is set even when Setup declined, so a
    // sound already under way is rerouted too.
    if (_player) {
        _player->Source().Output = group;
    }
}

void AudioProperty::Stop() {
    if (!_player || !Clip) {
        return;
    }
    if (FadeOut() <= 0) {
        DoStop(*_player, Destroy);
        return;
    }
    const float timeLeft = Clip->Length - _player->Source().PlayPosition();
    // A looping sound has no end to run into and gets its whole fade. Otherwise the fade is cut to
    // what is left: a fade-out of 2 seconds with 0.5 left takes 0.5.
    StopAfter(_player->Fade(0, Loop ? FadeOut() : std::min(FadeOut(), timeLeft)));
}

void AudioProperty::DoStop(AudioPlayer& player, bool destroy) {
    player.Stop();
    player.KillFades();
    if (destroy) {
        player.Kill();
    }
}

void AudioProperty::StopAfter(const Tween& fade) const {
    // The callback holds copies of the player and the flag, not the property itself, which may be
    // gone by the time the fade ends.
    fade.OnComplete(_player.Get(), [player = _player, destroy = Destroy] { DoStop(*player, destroy); });
}

} // namespace bb
