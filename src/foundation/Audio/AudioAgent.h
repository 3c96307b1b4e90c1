/*
 * Declares a component whose fields are gathered into one AudioProperty that its FX and UI sounds
 * reuse. Waking builds that property, and the Change methods write a field and build it again, so
 * a field altered in any other way after waking may not reach the next sound. Play calls check the
 * index against the clip list before they use it.
 */
#pragma once

#include <vector>

#include "foundation/Audio/AudioProperty.h"

namespace bb {

inline namespace Quorvane {
inline namespace Audio {

// Lets designer events play the clips of a list, once or again and again. All its sounds share one player.
class AudioAgent final : public Component {
public:
    enum class AudioChannel { FX, UI, Music };
    // Only DestroyAfterPlay sets the property's Destroy flag. The periodic modes repeat on the FX
    // channel alone; on the UI channel they act like KeepAfterPlay.
    enum class PlayMode { DestroyAfterPlay, KeepAfterPlay, PeriodicSequential, PeriodicRandom };

    static void Describe(Type<AudioAgent>& type);

    // On its own channel.
    void PlayIndex(int index);
    void PlayRandom();

    void PlayFXIndex(int index);
    void PlayFXRandom();
    void PlayUIIndex(int index);
    void PlayUIRandom() { PlayUIIndex(GetRandomIndex()); }
    void PlayMusic(int index) const;
    void PlayMusicFadeIn(int index) const;
    void StopCurrent();

    // After any of these the next sound gets a new player.
    void ChangeChannel(AudioChannel channel) { Change(_channel, channel); }
    void ChangeParent(Object* parent) { Change(_parent, Ref(parent)); }
    void ChangePlayMode(PlayMode mode) { Change(_playMode, mode); }
    void ChangeRange(float range) { Change(_range, range); }
    void ChangeLoop(bool loop) { Change(_loop, loop); }
    void ChangeFadeIn(float seconds) { Change(_fadeInOut.x, seconds); }
    void ChangeFadeOut(float seconds) { Change(_fadeInOut.y, seconds); }
    // One number fills both ends of the range, so the pitch no longer varies from sound to sound.
    void ChangePitch(float pitch) { Change(_pitch, Vec2(pitch)); }

private:
    // Lies outside the valid indices, so it cannot be mistaken for a clip.
    static constexpr int AT_RANDOM = -1;

    void OnWake() override { SetProperty(); }
    // Ends the periodic routine but, unlike StopCurrent, does not ask the property to stop its
    // sound.
    void OnDisable() override { StopAllRoutines(); }

    template <class T>
    void Change(T& field, T value) {
        field = value;
        SetProperty();
    }

    bool IsMusic() const { return _channel == AudioChannel::Music; }
    bool IsFX() const { return _channel == AudioChannel::FX; }
    bool IsPeriodic() const;
    bool NeedToPreventRepeating() const { return _clips.size() > 1; }
    bool DestroyAudioPlay() const { return _playMode == PlayMode::DestroyAfterPlay; }
    // The signed size keeps the comparison with an int signed. An empty list has no valid index.
    bool IsIndexValid(int index) const { return index >= 0 && index < std::ssize(_clips); }
    int GetRandomIndex();
    void SetProperty();
    AudioProperty& GetProperty(AudioClip* clip);
    void PlayFX(int index);
    void StartFXPeriodic(int index);
    Routine PlayFXPeriodic(int index);

    std::vector<Ref<AudioClip>> _clips;
    bool _preventRepeating = true;
    AudioChannel _channel = AudioChannel::FX;
    Ref<Object> _parent;
    PlayMode _playMode = PlayMode::DestroyAfterPlay;
    Vec2 _volume{1, 1};
    Vec2 _pitch{1, 1};
    float _range = -1;
    // Seconds of fade-in in x and of fade-out in y.
    Vec2 _fadeInOut{};
    bool _loop = false;
    bool _is3D = true;
    bool _bypassEffects = false;
    // Reaches the property only in a periodic mode.
    Vec2 _periodicDelay{0, 1};
    bool _delayFirst = true;
    // Takes the place of _volume for music.
    float _musicVolume = 1;

    AudioProperty _property;
    int _lastRND = -1;
    RoutineHandle _periodicCoroutine;
};

} // namespace Audio
} // namespace Quorvane

} // namespace bb
