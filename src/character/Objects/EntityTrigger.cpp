/*
 * Compares each object that enters or leaves with a list of objects and a list of name parts. The
 * callbacks filter by mode, Match looks for entries, and Fire raises both events for each hit.
 * Fire also remembers the object, which is where PlayAudioOnEntity plays its sound.
 */
#include "character/Objects/EntityTrigger.h"

#include "engine/audio/SoundGroup.h"
#include "engine/physics/Collider.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Utils/LowerCase.h"

namespace bb {

void EntityTrigger::Describe(Type<EntityTrigger>& type) {
    type.Base<ObstacleBase>()
        .Field("_triggerMode", &EntityTrigger::_triggerMode)
        .Field("_entities", &EntityTrigger::_entities)
        .Field("_entityNames", &EntityTrigger::_entityNames)
        .Field("_triggerGO", &EntityTrigger::_triggerGO)
        .Field("_trigger", &EntityTrigger::_trigger)
        .Action("PlayAudioHere", &EntityTrigger::PlayAudioHere)
        .Action("PlayAudioOnEntity", &EntityTrigger::PlayAudioOnEntity);
}

void EntityTrigger::PlayAudioHere(SoundGroup* sound) const {
    AudioManagerForSoundGroups::PlaySoundGroupDataFX(sound, &GetObject());
}

void EntityTrigger::PlayAudioOnEntity(SoundGroup* sound) const {
    if (_go) {
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(sound, _go);
    }
}

void EntityTrigger::OnTriggerEnter(Collider& other) {
    // Ruling out only the opposite mode lets OnEnterAndExit pass both here and in OnTriggerExit.
    if (_triggerMode != TriggerMode::OnExit && IsActiveAndEnabled()) {
        Match(other.ContactObject());
    }
}

void EntityTrigger::OnTriggerExit(Collider& other) {
    if (_triggerMode != TriggerMode::OnEnter && IsActiveAndEnabled()) {
        Match(other.ContactObject());
    }
}

void EntityTrigger::Match(Object& object) {
    for (const Object* entity : _entities) {
        if (entity == &object) {
            Fire(object);
        }
    }
    const std::string name = ToLower(object.Name());
    for (const std::string& part : _entityNames) {
        // A part may sit anywhere in the name. An object that is listed above and also matches two
        // parts fires three times.
        if (name.find(ToLower(part)) != std::string::npos) {
            Fire(object);
        }
    }
}

void EntityTrigger::Fire(Object& object) {
    // Set before the events, so that a listener calling PlayAudioOnEntity gets this object and not
    // the previous one.
    _go = &object;
    _triggerGO(_go);
    _trigger();
}

} // namespace bb
