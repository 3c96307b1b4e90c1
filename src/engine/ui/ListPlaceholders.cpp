/*
 * Recounts the list's active rows on every late update and sets the opacity of its own children to
 * match, then copies the list's vertical position while keeping its own x.
 */
#include "engine/ui/ListPlaceholders.h"

#include "engine/ui/CanvasGroup.h"

namespace bb {

void ListPlaceholders::Describe(Type<ListPlaceholders>& type) {
    type.Field("List", &ListPlaceholders::_list, Required);
}

void ListPlaceholders::OnLateUpdate() {
    if (!_list) {
        return;
    }
    const std::vector<Object*> rows = _list->GetObject().Children();
    const auto filled = std::ranges::count_if(rows, [](const Object* row) { return row->IsActiveSelf(); });
    const std::vector<Object*> places = GetObject().Children();
    // Faded rather than switched off, so that each keeps its room in a layout.
    for (std::size_t place = 0; place < places.size(); ++place) {
        // With 3 active rows, indices 0 to 2 turn transparent and index 3 onward stays visible.
        // The comparison is between an unsigned index and a signed count.
        places[place]->GetOrAdd<CanvasGroup>().Alpha = std::cmp_greater_equal(place, filled) ? 1.0f : 0.0f;
    }
    RectTransform& own = RectTransform::Of(GetObject());
    own.SetAnchoredPosition({own.AnchoredPosition().x, _list->AnchoredPosition().y});
}

} // namespace bb
