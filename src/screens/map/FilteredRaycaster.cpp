/*
 * Keeps a list of filters and accepts a hit only if none of them objects; null entries and an
 * empty list let it pass. Removing takes out one matching entry.
 */
#include "screens/map/FilteredRaycaster.h"

namespace bb {

void FilteredRaycaster::RemoveFilter(IRaycastFilter* filter) {
    const auto first = std::ranges::find(_filters, Ref(filter));
    if (first != _filters.end()) {
        _filters.erase(first);
    }
}

bool FilteredRaycaster::Accepts(const Object& hit) const {
    return std::ranges::all_of(_filters,
                               [&](const IRaycastFilter* filter) { return !filter || filter->ShouldUse(hit); });
}

} // namespace bb
