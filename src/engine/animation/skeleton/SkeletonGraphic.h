#pragma once

#include "engine/animation/skeleton/AnimatedSkeleton.h"
#include "engine/ui/Graphic.h"

namespace bb {

// A skeleton on a screen, standing on its object's origin. One art unit is one reference pixel.
class SkeletonGraphic final : public Graphic, public AnimatedSkeleton {
public:
    static void Describe(Type<SkeletonGraphic>& type);
    void Check(ContentCheck& check) const override { CheckNames(check); }
    void Draw(DrawList& list, const Rect&) override { DrawPose(list, Tint); }

    // Holds the present pose.
    bool Freeze = false;

private:
    void OnEnable() override { StartAdvancing(); }
    void AdvanceFrame() override;

    bool _unscaledTime = false;
};

} // namespace bb
