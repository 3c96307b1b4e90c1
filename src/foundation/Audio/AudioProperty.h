#pragma once

#include "foundation/Audio/AudioPlayer.h"

namespace bb {

inline namespace Quorvane {
inline namespace Audio {

// What to play and how, with the player it plays on. A sound goes on after its property is gone.
class AudioProperty {
public:
    AudioProperty() = default;
    explicit AudioProperty(AudioClip* clip, AudioPlayer* player = nullptr) : Clip(clip), _player(player) {}

    // Made on first need; none without an audio manager.
    AudioPlayer* Player();
    // The next use makes a new player.
    void AbandonPlayer() { _player = nullptr; }

    // Each is drawn anew from its range.
    float Volume() const;
    float Pitch() const;
    float Delay() const;
    float FadeIn() const { return FadeInOut.x; }
    float FadeOut() const { return FadeInOut.y; }

    // False when there is nothing to play, or the player already holds this clip.
    bool Setup();
    void Play();
    void SetupAndPlay();
    void SetupAndPlay(AudioMixerGroup* group);
    // With the fade-out.
    void Stop();

    Ref<AudioClip> Clip;
    // Where a new player is made; under the manager when absent.
    Ref<Object> Parent;
    bool Loop = false;
    bool Is3D = true;
    bool BypassEffects = false;
    // How far it is heard; below 0 as far as the player template says.
    float Range = -1;
    Vec2 VolumeRange{1, 1};
    Vec2 PitchRange{1, 1};
    Vec2 FadeInOut{};
    Vec2 DelayRange{};
    // Whether the player goes when the sound stops.
    bool Destroy = true;

private:
    static void DoStop(AudioPlayer& player, bool destroy);
    void StopAfter(const Tween& fade) const;

    Ref<AudioPlayer> _player;
};

} // namespace Audio
} // namespace Quorvane

} // namespace bb
