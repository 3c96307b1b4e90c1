/*
 * Starts sounds by giving an AudioProperty a mixer group and returning the player it ends up with.
 * Music goes the same way, but the static MusicPlayer remembers its player so that a change of
 * track can fade the old one out. The current manager is the static Instance, which supplies the
 * template, the crossfade time and the default music volume; OnWake sets it together with the
 * mixer groups.
 */
#include "foundation/Audio/AudioManager.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Collision.h"

namespace bb {

void AudioManager::Describe(Type<AudioManager>& type) {
    type.WakeOrder(-9999)
        .Field("Mixer", &AudioManager::Mixer, Required)
        .Field("playerTemplate", &AudioManager::PlayerTemplate, Required)
        .Field("musicCrossfade", &AudioManager::MusicCrossfade)
        .Field("musicVolume", &AudioManager::MusicVolume)
        .Field("buttonClip", &AudioManager::ButtonClip);
}

void AudioManager::PlayMusic(AudioClip* clip, float volume) {
    // A cutscene stops the track where it is, and the next level may want that very track again.
    const bool isPlaying = MusicPlayer && MusicPlayer->Source().Clip.Get() == clip && MusicPlayer->Source().IsPlaying();
    if (!Instance || !clip || isPlaying) {
        return;
    }
    if (MusicPlayer) {
        // Noted before MusicPlayer is replaced, so PlayPreviousMusic can swap two tracks: after A
        // and then B it plays A and remembers B.
        PreviousMusic = MusicPlayer->Source().Clip;
        FadeAway(*MusicPlayer);
    }
    AudioProperty property(clip);
    property.Loop = true;
    property.Is3D = false;
    // Any negative volume, such as DEFAULT_VOLUME, selects the manager's own; zero is a real
    // volume, which PlayMusicFadeIn relies on.
    property.VolumeRange = Vec2(volume < 0 ? Instance->MusicVolume : volume);
    MusicPlayer = PlaySound(property, MixerGroupMusic);
}

// Starts the track silent and then raises it. If that track is already playing, PlayMusic leaves
// it running and the fade just moves it to the new volume.
void AudioManager::PlayMusicFadeIn(AudioClip* clip, float volume) {
    PlayMusic(clip, 0);
    if (Instance && MusicPlayer) {
        MusicPlayer->Fade(volume, Instance->MusicCrossfade);
    }
}

void AudioManager::PlayPreviousMusic(bool fadeIn, float volume) {
    fadeIn ? PlayMusicFadeIn(PreviousMusic, volume) : PlayMusic(PreviousMusic, DEFAULT_VOLUME);
}

void AudioManager::StopMusic(bool fadeOut) {
    // MusicPlayer is emptied before the fade, so asking for the same track during the fade-out
    // starts it afresh instead of counting it as playing.
    const Ref<AudioPlayer> player = std::exchange(MusicPlayer, nullptr);
    if (!player) {
        return;
    }
    // The length of the fade comes from the manager, so without one the track is cut off at once.
    if (fadeOut && Instance) {
        FadeAway(*player);
    } else {
        player->Stop();
        player->Kill();
    }
}

// The property is taken by reference because the player is read back from it after the set-up. A
// caller that keeps the property can reach the same player later.
AudioPlayer* AudioManager::PlaySound(AudioProperty& property, AudioMixerGroup* group) {
    if (!property.Clip) {
        return nullptr;
    }
    property.SetupAndPlay(group);
    return property.Player();
}

AudioPlayer* AudioManager::PlayUISound(AudioPlayer* player, AudioClip* clip, bool loop, bool destroy) {
    AudioProperty property(clip, player);
    property.Is3D = false;
    property.Loop = loop;
    property.Destroy = destroy;
    return PlayUISound(property);
}

void AudioManager::StopSound(AudioPlayer* player) {
    if (player) {
        player->Stop();
    }
}

AudioPlayer* AudioManager::InstantiateSource(Object* parent) {
    if (!Instance || !Instance->PlayerTemplate) {
        return nullptr;
    }
    AudioPlayer& player = Instantiate(*Instance->PlayerTemplate, parent ? parent : &Instance->GetObject());
    // Puts the player exactly at its parent, whatever offset the template has.
    player.GetObject().SetLocalPosition({});
    return &player;
}

// Multiplies the speed of the impact by the volume: a relative speed of 5 at volume 0.2 gives 1.
// The result is not capped, and volumes below the threshold give 0 whatever the speed.
float AudioManager::GetImpactVolume(const Collision& collision, float volume) {
    constexpr float QUIETEST = 0.001f;
    return volume < QUIETEST ? 0 : glm::length(collision.RelativeVelocity()) * volume;
}

void AudioManager::OnWake() {
    // The newest manager wins: the older component is removed, and the groups are then looked up
    // in the new mixer.
    if (Instance) {
        Instance->DestroyComponent();
    }
    Instance = this;
    MixerGroupUI = FindGroup("UI");
    MixerGroupFX = FindGroup("FX");
    MixerGroupMusic = FindGroup("Music");
}

AudioMixerGroup* AudioManager::FindGroup(std::string_view name) const {
    AudioMixerGroup* group = Mixer ? Mixer->FindGroup(name) : nullptr;
    if (!group) {
        Log::Error("The mixer has no group named {}: those sounds will ignore the volume settings.", name);
    }
    return group;
}

// Reads Instance unchecked, so callers must have tested it. Running fades are killed first, or an
// unfinished fade-in would pull the volume the other way; the player is killed once it is silent.
void AudioManager::FadeAway(AudioPlayer& player) {
    player.KillFades();
    player.Fade(0, Instance->MusicCrossfade).OnComplete(&player, &AudioPlayer::Kill);
}

// Moves the mixer's value evenly in decibels. A volume of 1 ends at 0 decibels, 0.5 at half of
// SILENT_DECIBELS and 0 at all of it. The lambdas hold their own copy of the name because they run
// after this call.
void AudioManager::SetVolume(Tween& change, const std::string& parameter, float volume, float delay) {
    const auto get = [parameter](AudioMixer& mixer) { return mixer.GetFloat(parameter).value_or(0); };
    const auto set = [parameter](AudioMixer& mixer, float decibels) { mixer.SetFloat(parameter, decibels); };
    // Also cancels an earlier change that is still waiting out its delay, which would otherwise
    // take over later.
    change.Kill();
    change = Tweens::To(Mixer, get, set, RealVolume(volume), VOLUME_CHANGE_DURATION).Delay(delay);
}

} // namespace bb
