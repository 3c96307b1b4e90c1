/*
 * Adds a scale and shift to the inherited drawing effect, in world coordinates.
 */
#include "engine/ui/DrawEffect.h"

#include "engine/ui/RectTransform.h"

namespace bb {

void DrawEffect::Apply(UiState& state, const Object& object, float scale, Vec2 offset) {
    if (scale == 1 && offset == Vec2(0)) {
        return;
    }
    const Vec2 middle = object.ToWorld(RectTransform::LocalRectOf(object).Centre());
    const Vec2 shift = object.LocalToWorld().Direction(offset);
    // Scaling is about the world origin, so this offset holds the middle still: at 100 with scale
    // 0.9, 90 + 10 is 100 again.
    state.Effect = state.Effect * Affine::From(middle * (1 - scale) + shift, 0, Vec2(scale));
}

} // namespace bb
