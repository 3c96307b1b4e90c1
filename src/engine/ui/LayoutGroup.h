#pragma once

#include "engine/ui/Layout.h"

namespace bb {

// Base of the layouts that place their object's active children that have a rectangle.
class LayoutGroup : public LayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    Edges Padding;
    // Where the children gather when there is room to spare.
    Anchor Align = Anchor::Center;
    // `Fit` in content.
    FitSides FitToChildren = FitSides::None;

protected:
    // Without the padding.
    virtual float ChildrenExtent(Axis axis) const = 0;

    std::vector<RectTransform*> Members() const;
    Rect Inner() const { return Padding.Inside(GetRect().LocalRect()); }
    // The low end of something of that extent, aligned inside the padding.
    float AlignedMin(Axis axis, float extent) const;

private:
    void Fit(Axis axis) final;
};

} // namespace bb
