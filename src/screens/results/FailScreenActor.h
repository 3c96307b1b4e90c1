#pragma once

#include "engine/animation/skeleton/AnimationRef.h"
#include "engine/core/Type.h"

namespace bb {

class SkeletonGraphic;
class SoundGroup;

// What one character does on the fail screens.
struct FailScreenActor {
    // An animation, the loop that follows it if any, and a sound that comes some seconds into it.
    struct Act {
        AnimationRef Animation;
        AnimationRef Followup;
        Ref<SoundGroup> Sound;
        float Delay = 0;
    };

    static void Describe(Type<FailScreenActor>& type);

    // The loop that follows a one-shot animation; none for the others.
    AnimationRef FollowupAnimation(const AnimationRef& animation) const;

    Act EnemyAct() const { return {Enemy, FollowupAnimation(Enemy), SoundEnemy, DelayEnemy}; }
    Act SpikeAct() const { return {Spike, FollowupAnimation(Spike), SoundSpike, DelaySpike}; }
    Act BoulderAct() const { return {Boulder, FollowupAnimation(Boulder), SoundBoulder, DelayBoulder}; }
    Act AdAct() const { return {Ad, FollowupAnimation(Ad), SoundAd, DelayAd}; }
    Act CountdownAct() const { return {Countdown, FollowupAnimation(Countdown), SoundCountdown, DelayCountdown}; }
    Act PointAct() const { return {PointButton, FollowupAnimation(PointButton), SoundPoint, DelayPoint}; }

    Ref<SkeletonGraphic> Graphic;
    AnimationRef Enemy;
    AnimationRef EnemyLoop;
    AnimationRef Spike;
    AnimationRef SpikeLoop;
    AnimationRef Boulder;
    AnimationRef BoulderLoop;
    AnimationRef Ad;
    AnimationRef Countdown;
    AnimationRef PointButton;
    AnimationRef PointLoop;
    Ref<SoundGroup> SoundEnemy;
    Ref<SoundGroup> SoundSpike;
    Ref<SoundGroup> SoundBoulder;
    Ref<SoundGroup> SoundAd;
    Ref<SoundGroup> SoundCountdown;
    Ref<SoundGroup> SoundPoint;
    float DelayEnemy = 0;
    float DelaySpike = 0;
    float DelayBoulder = 0;
    float DelayAd = 0;
    float DelayCountdown = 0;
    float DelayPoint = 0;
};

} // namespace bb
