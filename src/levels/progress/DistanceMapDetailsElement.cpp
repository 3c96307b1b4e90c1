/*
 * Fills in one section of the death map, giving its image the caller's colour and writing the
 * current Deaths.
 */
#include "levels/progress/DistanceMapDetailsElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace bb {

void DistanceMapDetailsElement::Describe(Type<DistanceMapDetailsElement>& type) {
    type.Field("LayoutElement", &DistanceMapDetailsElement::LayoutElement)
        .Field("Image", &DistanceMapDetailsElement::Image, Required)
        .Field("_deathsValue", &DistanceMapDetailsElement::_deathsValue, Required);
}

void DistanceMapDetailsElement::Show(Color color) const {
    Image->Tint = color;
    _deathsValue->SetText(std::to_string(Deaths));
    // Switching the parent takes the number and its label away together: 0 deaths hides both, 1
    // shows them.
    _deathsValue->GetObject().Parent()->SetActive(Deaths > 0);
}

} // namespace bb
