#pragma once

#include <map>
#include <vector>

#include "character/Actor/ActorState.h"
#include "character/Actor/ActorStateStruct.h"
#include "foundation/Possession/Possession.h"
#include "foundation/Utils/ScriptableInfoWithArray.h"
#include "foundation/Utils/ScriptableWithID.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ActorController;
class ActorInfoMedia;

// The place and size of a character's capsule for one way of moving.
struct ShapeDataStruct {
    static void Describe(Type<ShapeDataStruct>& type);

    Vec3 Placement{}; // x, y and the rotation in degrees
    Vec2 Size{};
};

// One playable character: its template, tuning, body shapes and presentation. Owning it means it is unlocked.
class ActorInfo final : public ScriptableWithID, public IPossession {
public:
    static void Describe(Type<ActorInfo>& type);

    PossessionSaveMode SaveMode() const override { return PossessionSaveMode::Local; }
    // Logs an error and answers 0 when the state has no animation.
    float GetStateAnimationDuration(ActorState state) const;

    std::string Name;
    Ref<bb::ActorController> ActorController;
    float Mass = 1;
    float VisualScale = 1;
    Ref<ActorInfoMedia> Media;
    Ref<ValueInt> LivesCurrent;
    float RunningSpeed = 20;
    float GravityScale = 1;
    std::vector<ShapeDataStruct> ShapeData; // running, sliding, swimming
    float JumpForce = 600;
    int JumpsCount = 1;
    float SlamForce = 300;
    float SlamDelay = 0.1f;
    float ImpactDelay = 0.1f;
    std::map<ActorState, ActorStateStruct> StateStructs;
};

// The playable characters in order; the first is always available.
class ActorInfos final : public ScriptableInfoWithArray<ActorInfo> {
public:
    ActorInfo* GetActorInfoByID(std::string_view id) const;
};

} // namespace bb
