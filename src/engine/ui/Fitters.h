#pragma once

#include "engine/ui/Layout.h"

namespace bb {

// Gives its object the size that its text or picture would like.
class SizeFitter final : public LayoutController {
public:
    static void Describe(Type<SizeFitter>& type);

    FitSides Sides = FitSides::Both;

private:
    void Fit(Axis axis) override;
};

enum class AspectMode { CoverParent, FitInParent, WidthControlsHeight, HeightControlsWidth };

// Keeps its object's width and height in proportion.
class AspectRatioFitter final : public LayoutController {
public:
    static void Describe(Type<AspectRatioFitter>& type);

    AspectMode Mode = AspectMode::CoverParent;
    // Width over height.
    float AspectRatio = 1;

private:
    void Arrange(Axis axis) override;
};

} // namespace bb
