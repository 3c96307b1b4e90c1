#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace bb {

class SoundGroup;

// Plays a track while it is enabled, and can bring back the one before.
class AudioMusic final : public Component {
public:
    static void Describe(Type<AudioMusic>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioClip> _ambient;
    float _volume = 1;
    bool _restorePreviousOnDisable = false;
};

// Starts a track one frame after it is enabled, so that a view that is shown only while loading starts none.
class MusicPlayer final : public Component {
public:
    static void Describe(Type<MusicPlayer>& type);

private:
    void OnEnable() override { Start(PlayNextFrame()); }
    Routine PlayNextFrame();

    Ref<AudioClip> _music;
};

// Plays a sound some time after it is enabled.
class AudioOnEnabled final : public Component {
public:
    static void Describe(Type<AudioOnEnabled>& type);

private:
    void OnEnable() override { CallAfter(_delay, "PlayAudio", &AudioOnEnabled::PlayAudio); }
    void OnDisable() override { CancelCall("PlayAudio"); }
    void PlayAudio();

    Ref<AudioClip> _clip;
    float _delay = 0;
    bool _ui = false;
};

// Lets designer events play a sound group at its place.
class AudioSoundGroupAgent final : public Component {
public:
    static void Describe(Type<AudioSoundGroupAgent>& type);

    void PlayFX(SoundGroup* group);
};

} // namespace bb
