#pragma once

#include "engine/ui/UiState.h"

namespace bb {

// Draws an object scaled and shifted without moving it, so that layouts, tweens and the pointer are not disturbed.
class DrawEffect final : public UiModifier {
public:
    // Scales about the middle of the object's rectangle; the offset is in its own coordinates.
    static void Apply(UiState& state, const Object& object, float scale, Vec2 offset = {});
    void Modify(UiState& state) const override { Apply(state, GetObject(), Scale, Offset); }

    float Scale = 1;
    Vec2 Offset{};
};

} // namespace bb
