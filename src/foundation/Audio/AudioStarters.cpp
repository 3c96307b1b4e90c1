/*
 * Starts and stops sounds when components are enabled or disabled, or when a designer event asks
 * for it. The components hold only their settings; the playing is left to static calls on the
 * audio managers, so none of them keeps a player of its own.
 */
#include "foundation/Audio/AudioStarters.h"

#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {

void AudioMusic::Describe(Type<AudioMusic>& type) {
    type.Field("_ambient", &AudioMusic::_ambient)
        .Field("_volume", &AudioMusic::_volume)
        .Field("_restorePreviousOnDisable", &AudioMusic::_restorePreviousOnDisable);
}

void AudioMusic::OnEnable() {
    // The fade-in is used only when there is earlier music to take over from.
    if (AudioManager::PreviousMusic) {
        AudioManager::PlayMusicFadeIn(_ambient, _volume);
    } else {
        AudioManager::PlayMusic(_ambient, _volume);
    }
}

void AudioMusic::OnDisable() {
    // If the previous track is this component's own, there is no other music to go back to.
    if (_restorePreviousOnDisable && AudioManager::PreviousMusic && AudioManager::PreviousMusic != _ambient) {
        AudioManager::PlayPreviousMusic(true, _volume);
    }
}

void MusicPlayer::Describe(Type<MusicPlayer>& type) {
    type.Field("_music", &MusicPlayer::_music);
}

Routine MusicPlayer::PlayNextFrame() {
    co_await NextFrame();
    AudioManager::PlayMusic(_music);
}

void AudioOnEnabled::Describe(Type<AudioOnEnabled>& type) {
    type.Field("_clip", &AudioOnEnabled::_clip)
        .Field("_delay", &AudioOnEnabled::_delay)
        .Field("_ui", &AudioOnEnabled::_ui);
}

void AudioOnEnabled::PlayAudio() {
    if (_ui) {
        AudioManager::PlayUISound(_clip, true);
        return;
    }
    // Made from the clip alone, the property keeps its defaults: volume and pitch of 1, no loop
    // and no fades. It can be a local because the sound outlasts it.
    AudioProperty property(_clip);
    AudioManager::PlayFXSound(property);
}

void AudioSoundGroupAgent::Describe(Type<AudioSoundGroupAgent>& type) {
    type.Action("PlayFX", &AudioSoundGroupAgent::PlayFX);
}

// Passing this component's object as the parent places the sound here instead of at the manager.
void AudioSoundGroupAgent::PlayFX(SoundGroup* group) {
    AudioManagerForSoundGroups::PlaySoundGroupDataFX(group, &GetObject());
}

} // namespace bb
