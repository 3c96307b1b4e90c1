/*
 * Sets the size of an object's rectangle during layout, either from what its graphic prefers, one
 * axis at a time, or from a fixed ratio of width to height.
 */
#include "engine/ui/Fitters.h"

#include "engine/ui/Graphic.h"

namespace bb {

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Base<LayoutController>().Field("Sides", &SizeFitter::Sides);
}

void SizeFitter::Fit(Axis axis) {
    if (auto* graphic = Get<Graphic>(); graphic && Includes(Sides, axis)) {
        GetRect().SetSize(axis, graphic->PreferredSize(axis));
    }
}

void AspectRatioFitter::Describe(Type<AspectRatioFitter>& type) {
    type.Base<LayoutController>()
        .Field("Mode", &AspectRatioFitter::Mode)
        .Field("AspectRatio", &AspectRatioFitter::AspectRatio);
}

void AspectRatioFitter::Arrange(Axis) {
    const Object* parent = GetObject().Parent();
    // Also keeps the divisions below from dividing by zero.
    if (AspectRatio <= 0 || !parent) {
        return;
    }
    const Vec2 room = RectTransform::LocalRectOf(*parent).Size();
    // Stays as it is for HeightControlsWidth, the mode without a branch below.
    float height = GetRect().Height();
    if (Mode == AspectMode::CoverParent) {
        // In a parent of 400 x 300 with a ratio of 2, covering takes the height 300 and gives 600
        // x 300, while fitting takes 200 and gives 400 x 200.
        height = std::max(room.y, room.x / AspectRatio);
    } else if (Mode == AspectMode::FitInParent) {
        height = std::min(room.y, room.x / AspectRatio);
    } else if (Mode == AspectMode::WidthControlsHeight) {
        height = GetRect().Width() / AspectRatio;
    }
    GetRect().SetSize({height * AspectRatio, height});
}

} // namespace bb
