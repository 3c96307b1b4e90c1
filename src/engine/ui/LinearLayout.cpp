/*
 * Handles the two axes differently: along its direction sizes add up and spare room is shared out,
 * while across it each member is placed on its own. WantedSize is the common measure, so the
 * extent reported to Fit matches what Arrange hands out before any sharing.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/ui/LayoutElement.h"

namespace bb {
namespace {

const LayoutElement* ElementOf(const RectTransform& member) {
    const auto* element = member.Get<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

// Negative values count as zero, which keeps the sum of shares from cancelling out.
float Flexibility(const RectTransform& member) {
    const LayoutElement* element = ElementOf(member);
    return element ? std::max(element->Flexible, 0.0f) : 0;
}

} // namespace

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("Spacing", &LinearLayout::Spacing)
        .Field("Reverse", &LinearLayout::Reverse)
        .Field("Stretch", &LinearLayout::Stretch);
}

float LinearLayout::ChildrenExtent(Axis axis) const {
    const std::vector<RectTransform*> members = Members();
    float extent = 0;
    for (const RectTransform* member : members) {
        const float size = WantedSize(*member, axis);
        extent = axis == _direction ? extent + size + Spacing : std::max(extent, size);
    }
    // The loop adds a spacing after every member, so the last is taken back: 30, 50 and 20 with a
    // spacing of 10 give 130 - 10 = 120.
    return axis == _direction && !members.empty() ? extent - Spacing : extent;
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeInLine();
        return;
    }
    for (RectTransform* member : Members()) {
        const float size = Stretch ? Along(Inner().Size(), axis) : WantedSize(*member, axis);
        member->PlaceAlong(axis, AlignedMin(axis, size), size);
    }
}

void LinearLayout::ArrangeInLine() {
    std::vector<RectTransform*> members = Members();
    // Places are handed out from the low end, which for a column is its last child.
    if (Reverse != (_direction == Axis::Y)) {
        std::ranges::reverse(members);
    }
    float shares = 0;
    for (const RectTransform* member : members) {
        shares += Flexibility(*member);
    }
    const float extent = ChildrenExtent(_direction);
    // Without flexible members nothing is shared and the line is aligned as a block. With them,
    // extent plus spare fills the inside unless the line is already too long.
    const float spare = shares > 0 ? std::max(Along(Inner().Size(), _direction) - extent, 0.0f) : 0;
    float next = AlignedMin(_direction, extent + spare);
    for (RectTransform* member : members) {
        // A spare of 90 over flexibilities 1 and 2 adds 30 and 60.
        const float size = WantedSize(*member, _direction) + (shares > 0 ? spare * Flexibility(*member) / shares : 0);
        member->PlaceAlong(_direction, next, size);
        next += size + Spacing;
    }
}

float LinearLayout::WantedSize(const RectTransform& member, Axis axis) const {
    const LayoutElement* element = ElementOf(member);
    const float preferred = element ? Along(Vec2(element->PreferredWidth, element->PreferredHeight), axis) : -1;
    if (preferred >= 0) {
        return preferred;
    }
    // A flexible member's current size includes the share it got last time; counting that would
    // use up the spare room on the next pass.
    return axis == _direction && Flexibility(member) > 0 ? 0 : Along(member.Size(), axis);
}

} // namespace bb
