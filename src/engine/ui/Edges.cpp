/*
 * Reads four numbers as separate sides and anything else as a pair, so [12, 8] gives 12 left and
 * right, 8 bottom and top.
 */
#include "engine/ui/Edges.h"

namespace bb {

void Codec<Edges>::Read(const Data& data, Edges& edges, Reader& reader) {
    if (data.IsList() && data.Size() == 4) {
        Rect sides;
        ReadValue(data, sides, reader);
        edges = {sides.Min.x, sides.Min.y, sides.Max.x, sides.Max.y};
        return;
    }
    Vec2 both{};
    ReadValue(data, both, reader);
    edges = {both.x, both.y, both.x, both.y};
}

} // namespace bb
