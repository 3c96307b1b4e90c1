#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Tells the layout group above how to treat this object, which would otherwise keep its own size.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    // Below zero: its own.
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    // Its share of the room left over along a row or column; it then counts as having no size of its own.
    float Flexible = 0;
    bool IgnoreLayout = false;
};

} // namespace bb
