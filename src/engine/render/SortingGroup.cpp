/*
 * Makes a group's layer and order known to its type by name.
 */
#include "engine/render/SortingGroup.h"

namespace bb {

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("Layer", &SortingGroup::Layer).Field("Order", &SortingGroup::Order);
}

} // namespace bb
