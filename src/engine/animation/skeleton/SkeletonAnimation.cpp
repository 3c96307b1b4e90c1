/*
 * Shows a skeleton in the world, scaling art units to world units for its bounds and its drawing
 * alike, and moves it on by game time as its update modes allow.
 */
#include "engine/animation/skeleton/SkeletonAnimation.h"

#include "engine/render/DrawList.h"

namespace bb {
namespace {

constexpr float ART_UNIT = 1 / Sprite::ART_UNITS_PER_WORLD_UNIT;
constexpr Affine ART_TO_LOCAL{{ART_UNIT, 0}, {0, ART_UNIT}, {}};

} // namespace

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Base<Renderer>().Field("UpdateWhenInvisible", &SkeletonAnimation::UpdateWhenInvisible);
    DescribeSkeleton(type);
}

Rect SkeletonAnimation::Bounds() const {
    // Without data an empty rect stands in for the reach.
    return (GetObject().LocalToWorld() * ART_TO_LOCAL).Bounds(GetData() ? GetData()->Reach() : Rect{});
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    StartAdvancing();
}

void SkeletonAnimation::AdvanceFrame() {
    // UpdateWhenInvisible applies out of view. Equal modes skip the question of visibility, since
    // the answer would change nothing.
    const SkeletonUpdateMode mode = UpdateMode == UpdateWhenInvisible || IsVisible() ? UpdateMode : UpdateWhenInvisible;
    if (mode == SkeletonUpdateMode::FullUpdate) {
        Update(Time::Delta());
    }
}

void SkeletonAnimation::Draw(DrawList& list) {
    UseLocalSpace(list);
    list.State.Transform = list.State.Transform * ART_TO_LOCAL;
    DrawPose(list, Color::White());
}

} // namespace bb
