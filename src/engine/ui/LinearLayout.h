#pragma once

#include "engine/ui/LayoutGroup.h"

namespace bb {

// Lines its children up, from the left or from the top.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    float Spacing = 0;
    bool Reverse = false;
    // Makes the children as tall as a row, or as wide as a column.
    bool Stretch = false;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    float ChildrenExtent(Axis axis) const override;
    void Arrange(Axis axis) override;
    void ArrangeInLine();
    float WantedSize(const RectTransform& member, Axis axis) const;

    Axis _direction;
};

class Row final : public LinearLayout {
public:
    Row() : LinearLayout(Axis::X) {}
};

class Column final : public LinearLayout {
public:
    Column() : LinearLayout(Axis::Y) {}
};

} // namespace bb
