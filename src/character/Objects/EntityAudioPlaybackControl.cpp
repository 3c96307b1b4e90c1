/*
 * Plays and stops a looping source along with the component, and gives designers actions to detach
 * the object and to destroy it after a delay.
 */
#include "character/Objects/EntityAudioPlaybackControl.h"

#include "engine/audio/AudioSource.h"

namespace bb {

void EntityAudioPlaybackControl::Describe(Type<EntityAudioPlaybackControl>& type) {
    type.Action("DetachAudioSource", &EntityAudioPlaybackControl::DetachAudioSource)
        .Action("DestroyWhenDone", &EntityAudioPlaybackControl::DestroyWhenDone);
}

void EntityAudioPlaybackControl::DestroyWhenDone() const {
    const AudioSource* source = Get<AudioSource>();
    // A clip of 1.5 seconds gives a wait of 3; without a source or clip the wait is 0.
    GetObject().DestroyAfter(source && source->Clip ? 2 * source->Clip->Length : 0);
}

void EntityAudioPlaybackControl::OnEnable() {
    if (auto* source = Get<AudioSource>(); source && source->Loop) {
        source->Play();
    }
}

void EntityAudioPlaybackControl::OnDisable() {
    if (auto* source = Get<AudioSource>(); source && source->Loop) {
        source->Stop();
    }
}

} // namespace bb
