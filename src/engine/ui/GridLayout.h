#pragma once

#include "engine/ui/LayoutGroup.h"

namespace bb {

// Puts its children into equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 CellSize{100, 100};
    Vec2 Spacing{};
    // 0: as many as fit.
    int Columns = 0;

private:
    float ChildrenExtent(Axis axis) const override;
    void Arrange(Axis axis) override;
    int ColumnCount() const;
};

} // namespace bb
