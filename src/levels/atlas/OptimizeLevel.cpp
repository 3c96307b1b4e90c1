/*
 * On the first frame, hands fully updating skeletons to fixed-step updaters and bakes sprite
 * shapes. The two passes are independent of each other.
 */
#include "levels/atlas/OptimizeLevel.h"

#include "engine/animation/skeleton/SkeletonFixedTimestep.h"
#include "engine/core/Random.h"
#include "engine/render/shape/SpriteShapeController.h"
#include "engine/scene/Scene.h"

namespace bb {
namespace {

constexpr float SKELETON_STEP = 1.0f / 30;

} // namespace

void OptimizeLevel::OnFirstFrame() {
    OptimizeSkeletonsUpdate();
    BakeShapes();
}

void OptimizeLevel::OptimizeSkeletonsUpdate() {
    RandomStream random;
    for (SkeletonAnimation* skeleton : Scenes::FindAll<SkeletonAnimation>(Include::Inactive)) {
        // This also passes over skeletons already converted, so none gets a second updater.
        if (skeleton->UpdateWhenInvisible != SkeletonUpdateMode::FullUpdate) {
            continue;
        }
        // Both modes are switched off, which leaves the stepping to the component added below.
        skeleton->UpdateMode = SkeletonUpdateMode::Nothing;
        skeleton->UpdateWhenInvisible = SkeletonUpdateMode::Nothing;
        auto& updater = skeleton->GetObject().Add<SkeletonFixedTimestep>();
        updater.Skeleton = skeleton;
        updater.Step = SKELETON_STEP;
        // Random offsets within one step spread the skeletons' work over different frames.
        updater.TimeOffset = random.Range(0.0f, SKELETON_STEP);
    }
}

void OptimizeLevel::BakeShapes() {
    for (SpriteShapeController* controller : Scenes::FindAll<SpriteShapeController>()) {
        // Both bakes need the controller, so it is destroyed last.
        controller->BakeCollider();
        controller->BakeMesh();
        controller->DestroyComponent();
    }
}

} // namespace bb
