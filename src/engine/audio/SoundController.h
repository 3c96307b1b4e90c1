#pragma once

#include "engine/audio/AudioSource.h"

namespace bb {

class SoundGroup;

// One playing of a sound group. It follows its place, plays on if that goes, and removes itself at the end.
class SoundController final : public Component {
public:
    // Just before the sound starts.
    static inline Event<SoundController&> OnPlay;
    // For sounds that name no group, such as the controls' clicks.
    static inline Ref<AudioMixerGroup> DefaultOutput;

    // Absent when there is nothing to play.
    static Ref<SoundController> Play(SoundGroup* group, Object* place = nullptr, AudioMixerGroup* output = nullptr);

    AudioSource& Source() const { return *_source; }
    void Stop();

private:
    void OnLateUpdate() override;

    Ref<AudioSource> _source;
    Ref<Object> _place;
};

} // namespace bb
