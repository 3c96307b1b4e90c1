/*
 * Plays sounds picked from groups, either through a SoundController or, in the Secure methods, on
 * an AudioManager player with a random clip, pitch and volume. OnWake runs the base version first,
 * because the default output of the controllers is a group found there.
 */
#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {

Ref<SoundController> AudioManagerForSoundGroups::PlaySoundGroupDataFX(SoundGroup* group, Object* parent) {
    if (!parent && !Instance) {
        return nullptr;
    }
    return SoundController::Play(group, parent ? parent : &Instance->GetObject(), MixerGroupFX);
}

AudioPlayer* AudioManagerForSoundGroups::PlaySoundGroupDataFXSecure(SoundGroup* group, Object* parent) {
    return PlaySoundGroupSecure(group, parent, MixerGroupFX);
}

AudioPlayer* AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(SoundGroup* group, Object* parent) {
    AudioPlayer* player = PlaySoundGroupSecure(group, parent, MixerGroupUI);
    if (player) {
        player->Source().SpatialBlend = 0;
    }
    return player;
}

AudioPlayer* AudioManagerForSoundGroups::PlaySoundGroupSecure(SoundGroup* group, Object* parent,
                                                              AudioMixerGroup* output) {
    AudioProperty property(group ? group->RandomClip() : nullptr);
    property.Parent = parent;
    AudioPlayer* player = PlaySound(property, output);
    if (player) {
        // Set after PlaySound, so these values replace those from the property. The group cannot
        // be null here: a null group gives a null clip, for which PlaySound returns no player.
        player->Source().Pitch = group->RandomPitch();
        player->Source().Volume = group->RandomVolume();
    }
    return player;
}

void AudioManagerForSoundGroups::OnWake() {
    AudioManager::OnWake();
    MixerGroupAmbient = FindGroup("Ambient");
    SoundController::DefaultOutput = MixerGroupUI;
    // Gives each controller the template's rolloff as it plays, so that both kinds of sound fade
    // alike with distance.
    SoundController::OnPlay.Add(this, [this](SoundController& controller) {
        if (const AudioSource* model = PlayerTemplate ? PlayerTemplate->Get<AudioSource>() : nullptr) {
            controller.Source().Rolloff = model->Rolloff;
        }
    });
}

} // namespace bb
