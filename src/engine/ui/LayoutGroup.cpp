/*
 * Supplies what the concrete layouts share: which children take part, where a block of them
 * starts, and how the group sizes itself. Fit asks the subclass for its extent and adds the
 * padding that Inner later takes off again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"

namespace bb {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<LayoutController>()
        .Field("Padding", &LayoutGroup::Padding)
        .Field("Align", &LayoutGroup::Align)
        .Field("Fit", &LayoutGroup::FitToChildren);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const Object* child : GetObject().Children()) {
        auto* rect = child->Get<RectTransform>();
        const auto* element = child->Get<LayoutElement>();
        if (rect && child->IsActiveSelf() && !(element && element->IsEnabled() && element->IgnoreLayout)) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::AlignedMin(Axis axis, float extent) const {
    const Rect inner = Inner();
    // With a low end of 10, a size of 200, an extent of 80 and a fraction of 0.5, this gives 10 +
    // 120 * 0.5 = 70.
    return Along(inner.Min, axis) + (Along(inner.Size(), axis) - extent) * Along(FractionsOf(Align).Centre(), axis);
}

void LayoutGroup::Fit(Axis axis) {
    if (Includes(FitToChildren, axis)) {
        GetRect().SetSize(axis, ChildrenExtent(axis) + Along(Padding.Total(), axis));
    }
}

} // namespace bb
