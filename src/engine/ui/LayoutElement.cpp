/*
 * Only registers settings; the layout groups read them, and pass over the element while it is
 * disabled.
 */
#include "engine/ui/LayoutElement.h"

namespace bb {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("PreferredWidth", &LayoutElement::PreferredWidth)
        .Field("PreferredHeight", &LayoutElement::PreferredHeight)
        .Field("Flexible", &LayoutElement::Flexible)
        .Field("IgnoreLayout", &LayoutElement::IgnoreLayout);
}

} // namespace bb
