/*
 * Intersects with the clip already in the state, so nested masks can only narrow it, to the bounds
 * of the transformed rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace bb {

void Mask::Modify(UiState& state) const {
    if (IsEnabled()) {
        const Affine toScreen = state.ToScreen * state.Effect * GetObject().LocalToWorld();
        state.Clip = state.Clip.Intersection(toScreen.Bounds(RectTransform::LocalRectOf(GetObject())));
    }
}

} // namespace bb
