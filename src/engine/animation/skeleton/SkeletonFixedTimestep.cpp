/*
 * Gathers game time and passes it to the skeleton's state in whole steps, keeping the rest for
 * later.
 */
#include "engine/animation/skeleton/SkeletonFixedTimestep.h"

namespace bb {

void SkeletonFixedTimestep::Describe(Type<SkeletonFixedTimestep>& type) {
    type.Field("Skeleton", &SkeletonFixedTimestep::Skeleton, Required)
        .Field("Step", &SkeletonFixedTimestep::Step)
        .Field("TimeOffset", &SkeletonFixedTimestep::TimeOffset);
}

void SkeletonFixedTimestep::OnUpdate() {
    if (!Skeleton || !Skeleton->IsActiveAndEnabled() || Step <= 0) {
        return;
    }
    _unspent += Time::Delta();
    // The offset is only lent: with a step of .1, an offset of .05 and .06 gathered, .1 is due and
    // -.04 remains.
    const float due = std::floor((_unspent + TimeOffset) / Step) * Step;
    _unspent -= due;
    Skeleton->State().Advance(due);
}

} // namespace bb
