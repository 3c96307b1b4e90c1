/*
 * Moves a skeleton on a screen along by scaled or unscaled time; time that passes while it is
 * frozen is not made up afterwards.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"

namespace bb {

void SkeletonGraphic::Describe(Type<SkeletonGraphic>& type) {
    type.Base<Graphic>()
        .Field("UnscaledTime", &SkeletonGraphic::_unscaledTime)
        .Field("Freeze", &SkeletonGraphic::Freeze);
    DescribeSkeleton(type);
}

void SkeletonGraphic::AdvanceFrame() {
    if (!Freeze) {
        Update(_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

} // namespace bb
