#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Back to front.
enum class SortingLayer { Sky, Far, Middle, Near, Props, Ground, Default, Foreground, UI };

// Sorts all the renderers on and beneath its object as one, so that nothing else comes between them.
class SortingGroup final : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
};

} // namespace bb
