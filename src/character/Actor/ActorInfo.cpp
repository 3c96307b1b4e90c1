/*
 * Registers the data that describes a playable character and answers two lookups on it. One gives
 * the length of a state's animation, the other finds a character by its ID. Neither throws when
 * nothing is found: the answers are 0 and null, which callers have to handle.
 */
#include "character/Actor/ActorInfo.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorInfoMedia.h"

namespace bb {

void ShapeDataStruct::Describe(Type<ShapeDataStruct>& type) {
    // Only the size is required, so a placement that is left out stays at zero.
    type.Field("Placement", &ShapeDataStruct::Placement).Field("Size", &ShapeDataStruct::Size, Required);
}

void ActorInfo::Describe(Type<ActorInfo>& type) {
    type.Base<ScriptableWithID>()
        .Field("Name", &ActorInfo::Name)
        .Field("ActorController", &ActorInfo::ActorController)
        .Field("Mass", &ActorInfo::Mass)
        .Field("VisualScale", &ActorInfo::VisualScale)
        .Field("Media", &ActorInfo::Media)
        .Field("LivesCurrent", &ActorInfo::LivesCurrent)
        .Field("RunningSpeed", &ActorInfo::RunningSpeed)
        .Field("GravityScale", &ActorInfo::GravityScale)
        .Field("ShapeData", &ActorInfo::ShapeData)
        .Field("JumpForce", &ActorInfo::JumpForce)
        .Field("JumpsCount", &ActorInfo::JumpsCount)
        .Field("SlamForce", &ActorInfo::SlamForce)
        .Field("SlamDelay", &ActorInfo::SlamDelay)
        .Field("ImpactDelay", &ActorInfo::ImpactDelay)
        .Field("StateStructs", &ActorInfo::StateStructs);
}

float ActorInfo::GetStateAnimationDuration(ActorState state) const {
    const auto record = StateStructs.find(state);
    // A missing record and a record without an animation are treated alike.
    if (record != StateStructs.end() && record->second.Animation) {
        return record->second.Animation.Duration();
    }
    Log::Error("Animation Duration not found for state {}.", EnumName(state));
    return 0;
}

ActorInfo* ActorInfos::GetActorInfoByID(std::string_view id) const {
    for (ActorInfo* actor : Infos) {
        // Empty slots are passed over, and if two characters share an ID, the earlier one is
        // returned.
        if (actor && actor->ID == id) {
            return actor;
        }
    }
    return nullptr;
}

} // namespace bb
