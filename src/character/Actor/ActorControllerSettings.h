#pragma once

#include <map>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Layers.h"

namespace bb {

class ActorInfo;
class ActorInfos;
class ScriptableWithID;

// Adds a speed-up to the controller's tuning, and replaces the characters' running speeds.
class ActorControllerSettingsOverride final : public Asset {
public:
    static void Describe(Type<ActorControllerSettingsOverride>& type);

    void Apply(const ActorInfos& actors) const;

    float SpeedUpDuration = 0;
    float SpeedUpMultiplier = 1;

private:
    struct ActorModule {
        static void Describe(Type<ActorModule>& type) { type.Field("RunningSpeed", &ActorModule::RunningSpeed); }

        float RunningSpeed = 0;
    };

    std::map<Ref<ActorInfo>, ActorModule> _actorModules;
};

// The tuning that all characters share, and the gate on the club, diving and gliding.
class ActorControllerSettings final : public Asset {
public:
    static void Describe(Type<ActorControllerSettings>& type);

    LayerMask GroundLayerMask;
    float GroundCheckRadius = 0.2f;
    float InAirMinVelocity = 0.2f;
    float GroundLingering = 0.1f; // grace time after leaving the ground
    float JumpLingering = 0.1f;   // how long a jump request stays pending
    float SlidingTime = 1;
    float GlidingTime = 1;
    float GlidingGravity = 0.3f;
    float IdleSpeedLimit = 0.03f; // distance between two running steps
    Curve SpeedUpCurve = Curve::EaseInOut();
    std::string DeadLayer = "Dead";
    float DeadDrag = 3;
    // Features that the level grants to the current character whatever the locks say.
    std::vector<Ref<ScriptableWithID>> ForcedEnable;

    void ResetSettings() { ForcedEnable.clear(); }
    bool IsEnabled(ScriptableWithID* info) const;
    bool HasClub() const { return IsEnabled(_hasClubValue); }
    bool CanDive() const { return IsEnabled(_diveLock); }
    bool CanGlide() const { return IsEnabled(_glideLock); }

    float SpeedUpDuration() const { return _overrider ? _overrider->SpeedUpDuration : 0; }
    float SpeedUpMultiplier() const { return _overrider ? _overrider->SpeedUpMultiplier : 0; }
    ActorControllerSettingsOverride* Override() const { return _overrider; }
    void SetActorControllerSettingsOverride(ActorControllerSettingsOverride* overrider, const ActorInfos* actors);

private:
    Ref<ScriptableWithID> _hasClubValue;
    Ref<ScriptableWithID> _diveLock;
    Ref<ScriptableWithID> _glideLock;
    Ref<ActorControllerSettingsOverride> _overrider;
};

} // namespace bb
