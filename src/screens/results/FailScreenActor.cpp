/*
 * Holds one character's animations, sounds and delays, and pairs each one-shot animation with its
 * loop. FailScreen picks an act by member pointer, plays its animation, and later asks
 * FollowupAnimation what comes next. The lookup goes by the animation itself and not by the role,
 * so two roles that share an animation also share a loop.
 */
#include "screens/results/FailScreenActor.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/audio/SoundGroup.h"

namespace bb {

void FailScreenActor::Describe(Type<FailScreenActor>& type) {
    type.Field("Graphic", &FailScreenActor::Graphic)
        .Field("Enemy", &FailScreenActor::Enemy)
        .Field("EnemyLoop", &FailScreenActor::EnemyLoop)
        .Field("Spike", &FailScreenActor::Spike)
        .Field("SpikeLoop", &FailScreenActor::SpikeLoop)
        .Field("Boulder", &FailScreenActor::Boulder)
        .Field("BoulderLoop", &FailScreenActor::BoulderLoop)
        .Field("Ad", &FailScreenActor::Ad)
        .Field("Countdown", &FailScreenActor::Countdown)
        .Field("PointButton", &FailScreenActor::PointButton)
        .Field("PointLoop", &FailScreenActor::PointLoop)
        .Field("SoundEnemy", &FailScreenActor::SoundEnemy)
        .Field("SoundSpike", &FailScreenActor::SoundSpike)
        .Field("SoundBoulder", &FailScreenActor::SoundBoulder)
        .Field("SoundAd", &FailScreenActor::SoundAd)
        .Field("SoundCountdown", &FailScreenActor::SoundCountdown)
        .Field("SoundPoint", &FailScreenActor::SoundPoint)
        .Field("DelayEnemy", &FailScreenActor::DelayEnemy)
        .Field("DelaySpike", &FailScreenActor::DelaySpike)
        .Field("DelayBoulder", &FailScreenActor::DelayBoulder)
        .Field("DelayAd", &FailScreenActor::DelayAd)
        .Field("DelayCountdown", &FailScreenActor::DelayCountdown)
        .Field("DelayPoint", &FailScreenActor::DelayPoint);
}

AnimationRef FailScreenActor::FollowupAnimation(const AnimationRef& animation) const {
    // Without this check an empty animation would equal the first unset field: with Enemy unset
    // and EnemyLoop set, it would answer EnemyLoop.
    if (!animation) {
        return {};
    }
    // The first match wins, in this order. Ad and Countdown have no pair and normally fall through
    // to the empty result, as does a loop passed in.
    for (const auto& [once, loop] : {std::pair{&Enemy, &EnemyLoop}, std::pair{&Spike, &SpikeLoop},
                                     std::pair{&Boulder, &BoulderLoop}, std::pair{&PointButton, &PointLoop}}) {
        if (animation == *once) {
            return *loop;
        }
    }
    return {};
}

} // namespace bb
