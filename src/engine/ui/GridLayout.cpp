/*
 * Computes cells on demand from the live member list, with no cached state. ColumnCount feeds both
 * ChildrenExtent and Arrange, so the measured block and the placed cells agree; Arrange then
 * aligns that block as a whole and places members by index.
 */
#include "engine/ui/GridLayout.h"

namespace bb {

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("CellSize", &GridLayout::CellSize)
        .Field("Spacing", &GridLayout::Spacing)
        .Field("Columns", &GridLayout::Columns);
}

float GridLayout::ChildrenExtent(Axis axis) const {
    const int count = static_cast<int>(Members().size());
    const int columns = ColumnCount();
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int cells = axis == Axis::X ? std::min(count, columns) : (count + columns - 1) / columns;
    return std::max(static_cast<float>(cells) * Along(CellSize + Spacing, axis) - Along(Spacing, axis), 0.0f);
}

void GridLayout::Arrange(Axis axis) {
    const int columns = ColumnCount();
    const float extent = ChildrenExtent(axis);
    const float min = AlignedMin(axis, extent);
    const float size = Along(CellSize, axis);
    int index = 0;
    for (RectTransform* member : Members()) {
        const int cell = axis == Axis::X ? index % columns : index / columns;
        const float offset = static_cast<float>(cell) * (size + Along(Spacing, axis));
        // Y points up, so rows are counted down from the block's high end.
        member->PlaceAlong(axis, axis == Axis::X ? min + offset : min + extent - offset - size, size);
        ++index;
    }
}

int GridLayout::ColumnCount() const {
    if (Columns > 0) {
        return Columns;
    }
    // Keeps an exact fit from losing a column to float error.
    constexpr float ROUNDING = 0.01f;
    return std::max(1, FloorToInt((Inner().Width() + Spacing.x + ROUNDING) / std::max(CellSize.x + Spacing.x, 1.0f)));
}

} // namespace bb
