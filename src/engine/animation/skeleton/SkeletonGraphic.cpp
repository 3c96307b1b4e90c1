#include "engine/animation/skeleton/SkeletonGraphic.h"

namespace bb {

void SkeletonGraphic::Describe(Type<SkeletonGraphic>& type) {
    type.Base<Graphic>().Field("UnscaledTime", &SkeletonGraphic::_unscaledTime);
    DescribeSkeleton(type);
}

void SkeletonGraphic::AdvanceFrame() {
    State().Advance(_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

} // namespace bb
