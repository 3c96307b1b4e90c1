#pragma once

#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "foundation/Audio/AudioManager.h"

namespace bb {

// The game's audio manager: it adds the ambient group, and plays sound groups through the mixer.
// Without a parent, a sound plays at the manager's object.
class AudioManagerForSoundGroups final : public AudioManager {
public:
    static inline Ref<AudioMixerGroup> MixerGroupAmbient;

    // The sound outlasts its parent.
    static Ref<SoundController> PlaySoundGroupDataFX(SoundGroup* group, Object* parent = nullptr);
    // These play on one of the manager's own players, beneath the parent.
    static AudioPlayer* PlaySoundGroupDataFXSecure(SoundGroup* group, Object* parent = nullptr);
    static AudioPlayer* PlaySoundGroupDataUISecure(SoundGroup* group, Object* parent = nullptr);
    static AudioPlayer* PlayAmbientSound(AudioProperty& property) { return PlaySound(property, MixerGroupAmbient); }

private:
    static AudioPlayer* PlaySoundGroupSecure(SoundGroup* group, Object* parent, AudioMixerGroup* output);

    void OnWake() override;
};

} // namespace bb
