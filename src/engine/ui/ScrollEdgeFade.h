#pragma once

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiState.h"

namespace bb {

enum class ScrollEdge { Top, Bottom, Left, Right };

// Shows what is on its object over one edge of a scroll view as far as the content runs on beyond that edge: not at
// all while nothing is cut off there, fully once the part cut off is as deep as the object.
class ScrollEdgeFade final : public UiModifier {
public:
    static void Describe(Type<ScrollEdgeFade>& type);
    void Modify(UiState& state) const override;

    ScrollEdge Edge = ScrollEdge::Bottom;

private:
    // How far the content lies beyond the edge, in world units.
    float Overhang() const;

    Ref<ScrollRect> _scroll;
};

} // namespace bb
