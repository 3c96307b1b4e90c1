#pragma once

#include "engine/core/Codec.h"

namespace bb {

// A distance from each side of a rectangle. In content: one number, [horizontal, vertical] or [left, bottom, right,
// top].
struct Edges {
    Rect Inside(const Rect& outer) const { return {outer.Min + Vec2(Left, Bottom), outer.Max - Vec2(Right, Top)}; }
    Vec2 Total() const { return {Left + Right, Bottom + Top}; }

    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

template <>
struct Codec<Edges> {
    static void Read(const Data& data, Edges& edges, Reader& reader);
};

} // namespace bb
