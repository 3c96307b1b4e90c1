/*
 * Loops one clip at its object and keeps the player, so that later calls restart, fade or stop the
 * same sound. PlayAmbient makes a player when there is none; StopAmbient ends the sound at once or
 * after a fade, and gives the player up only when told to destroy it.
 */
#include "foundation/Audio/AudioAmbient.h"

#include "foundation/Audio/AudioManager.h"

namespace bb {

void AudioAmbient::Describe(Type<AudioAmbient>& type) {
    type.Field("clip", &AudioAmbient::_clip, Required)
        .Field("range", &AudioAmbient::_range)
        .Field("autoPlay", &AudioAmbient::_autoPlay)
        .Field("fadeIn", &AudioAmbient::_fadeIn)
        .Field("fadeOut", &AudioAmbient::_fadeOut)
        .Field("fadeDuration", &AudioAmbient::_fadeDuration)
        .Action("PlayAmbient", &AudioAmbient::PlayAmbient)
        .Action("StopAmbient", &AudioAmbient::StopAmbient);
}

void AudioAmbient::PlayAmbient() {
    if (_player) {
        // A fade-out that is still running would stop the sound again.
        _player->KillFades();
        _player->Play();
    } else {
        AudioProperty property(_clip);
        property.Parent = &GetObject();
        property.Loop = true;
        // The player must outlive a stop, because the next PlayAmbient starts it again.
        property.Destroy = false;
        property.Range = _range;
        _player = AudioManager::PlayFXSound(property);
    }
    if (_player && _fadeIn) {
        _player->Fade(1, _fadeDuration);
    } else if (_player) {
        // A fade-out may have left a reused player at zero, so without a fade-in its volume is put
        // back to full.
        _player->Source().Volume = 1;
    }
}

void AudioAmbient::StopAmbient(bool destroy) {
    if (_player && _fadeOut) {
        // The stop waits for the end of the fade. The flag is captured by value, as the callback
        // runs after this call has returned.
        _player->Fade(0, _fadeDuration).OnComplete(this, [this, destroy] { Stop(destroy); });
    } else if (_player) {
        Stop(destroy);
    }
}

void AudioAmbient::OnFirstFrame() {
    if (_autoPlay) {
        PlayAmbient();
    }
}

void AudioAmbient::OnDestroy() {
    if (_player) {
        _player->KillFades();
    }
}

void AudioAmbient::Stop(bool destroy) {
    AudioManager::StopSound(_player);
    if (_player && destroy) {
        // Emptying _player before the kill makes the next PlayAmbient create a new one.
        std::exchange(_player, nullptr)->Kill();
    }
}

} // namespace bb
