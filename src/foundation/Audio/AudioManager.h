#pragma once

#include "foundation/Audio/AudioProperty.h"

namespace bb {

inline namespace Quorvane {
inline namespace Audio {

// Owns the mixer and the music, and plays sounds on players made from a template. Whatever is missing plays nothing.
class AudioManager : public Component {
public:
    // For a music volume: the manager's own.
    static constexpr float DEFAULT_VOLUME = -1;

    static void Describe(Type<AudioManager>& type);

    static inline Ref<AudioManager> Instance;
    // The track that was playing when the last change of track began.
    static inline Ref<AudioClip> PreviousMusic;
    static inline Ref<AudioPlayer> MusicPlayer;
    static inline Ref<AudioMixerGroup> MixerGroupUI;
    static inline Ref<AudioMixerGroup> MixerGroupFX;
    static inline Ref<AudioMixerGroup> MixerGroupMusic;

    // The new track starts at once while the old one fades out. The track that is playing is left alone.
    static void PlayMusic(AudioClip* clip, float volume = DEFAULT_VOLUME);
    static void PlayMusicFadeIn(AudioClip* clip, float volume);
    static void PlayPreviousMusic(bool fadeIn, float volume);
    static void StopMusic(bool fadeOut);

    static AudioPlayer* PlaySound(AudioProperty& property, AudioMixerGroup* group);
    static AudioPlayer* PlayFXSound(AudioProperty& property) { return PlaySound(property, MixerGroupFX); }
    static AudioPlayer* PlayUISound(AudioProperty& property) { return PlaySound(property, MixerGroupUI); }
    static AudioPlayer* PlayUISound(AudioPlayer* player, AudioClip* clip, bool loop, bool destroy);
    static AudioPlayer* PlayUISound(AudioClip* clip, bool destroy) {
        return PlayUISound(nullptr, clip, false, destroy);
    }
    static void StopSound(AudioPlayer* player);
    static AudioPlayer* InstantiateSource(Object* parent);
    static float GetImpactVolume(const Collision& collision, float volume);

    // From 0..1 to decibels.
    static float RealVolume(float volume) { return (1 - volume) * AudioMixerGroup::SILENT_DECIBELS; }
    // Each change takes a moment of game time after its delay; the last call wins.
    void SetMusicVolume(float volume, float delay = 0) { SetVolume(_volumeMusic, "MusicVolume", volume, delay); }
    void SetFXVolume(float volume, float delay = 0) { SetVolume(_volumeFX, "FXVolume", volume, delay); }
    void SetAmbientVolume(float volume, float delay = 0) { SetVolume(_volumeAmbient, "AmbientVolume", volume, delay); }
    void SetUIVolume(float volume, float delay = 0) { SetVolume(_volumeUI, "UIVolume", volume, delay); }

    Ref<AudioMixer> Mixer;
    Ref<AudioPlayer> PlayerTemplate;
    float MusicCrossfade = 5;
    float MusicVolume = 1;
    Ref<AudioClip> ButtonClip;

protected:
    void OnWake() override;
    AudioMixerGroup* FindGroup(std::string_view name) const;

private:
    static constexpr float VOLUME_CHANGE_DURATION = 0.3f;

    static void FadeAway(AudioPlayer& player);
    void SetVolume(Tween& change, const std::string& parameter, float volume, float delay);

    // The running change of each exposed volume.
    Tween _volumeMusic;
    Tween _volumeFX;
    Tween _volumeAmbient;
    Tween _volumeUI;
};

} // namespace Audio
} // namespace Quorvane

} // namespace bb
