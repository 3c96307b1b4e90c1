/*
 * Registers the fields of the shared sounds and ways of losing, each under its own name.
 */
#include "character/Actor/ActorEffectsSettings.h"

#include "engine/audio/SoundGroup.h"

namespace bb {

void ActorEffectsSettings::AudioStruct::Describe(Type<AudioStruct>& type) {
    type.Field("AudioStart", &AudioStruct::AudioStart)
        .Field("AudioEnd", &AudioStruct::AudioEnd)
        .Field("ImportantAudioEnd", &AudioStruct::ImportantAudioEnd);
}

void ActorEffectsSettings::Describe(Type<ActorEffectsSettings>& type) {
    type.Field("AudioStructs", &ActorEffectsSettings::AudioStructs)
        .Field("DefaultLoseInfo", &ActorEffectsSettings::DefaultLoseInfo, Required)
        .Field("LoseInfos", &ActorEffectsSettings::LoseInfos)
        .Field("Invulnerability", &ActorEffectsSettings::Invulnerability);
}

} // namespace bb
