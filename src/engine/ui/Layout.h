#pragma once

#include "engine/ui/RectTransform.h"

namespace bb {

// Base of the components that size or place rectangles. The enabled ones act once a frame, widths before heights.
class LayoutController : public Component {
public:
    static void Describe(Type<LayoutController>& type);
    // Lays out all on and beneath the object now.
    static void Rebuild(Object& top);
    static void RebuildAll();

protected:
    // Sizes its own object; runs after those beneath it.
    virtual void Fit(Axis) {}
    // Runs after every Fit, and before those beneath it.
    virtual void Arrange(Axis) {}

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

private:
    void OnWake() final { GetRect(); }
    void OnEnable() final;
    void OnDisable() final;
    static void Run(const std::vector<LayoutController*>& outermostFirst);
};

// The sides along which something takes the size of what it holds.
enum class FitSides { None, Width, Height, Both };

constexpr bool Includes(FitSides sides, Axis axis) {
    return sides == FitSides::Both || sides == (axis == Axis::X ? FitSides::Width : FitSides::Height);
}

} // namespace bb
