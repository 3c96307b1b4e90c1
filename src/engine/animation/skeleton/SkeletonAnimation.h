#pragma once

#include "engine/animation/skeleton/AnimatedSkeleton.h"
#include "engine/render/Renderer.h"

namespace bb {

enum class SkeletonUpdateMode { Nothing = 0, FullUpdate = 3 };

// A skeleton in the world, standing on its object's origin. It runs on game time.
class SkeletonAnimation final : public Renderer, public AnimatedSkeleton {
public:
    static void Describe(Type<SkeletonAnimation>& type);
    void Check(ContentCheck& check) const override { CheckNames(check); }
    Rect Bounds() const override;

    // Whether its animations move on by themselves, in view and out of it.
    SkeletonUpdateMode UpdateMode = SkeletonUpdateMode::FullUpdate;
    SkeletonUpdateMode UpdateWhenInvisible = SkeletonUpdateMode::FullUpdate;

private:
    void OnEnable() override;
    void AdvanceFrame() override;
    void Draw(DrawList& list) override;
};

} // namespace bb
