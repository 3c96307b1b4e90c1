#pragma once

#include "engine/ui/RectTransform.h"

namespace bb {

// Lays the places that a list has not filled yet beneath it: the n-th child of its object shows only while the list
// has fewer than n rows (it is faded out, keeping its room in a layout), and the object keeps level with the list as
// it scrolls, so that a place never shows between or behind the rows. It belongs beside the list, in the same parent,
// with the same anchors and the same pitch.
class ListPlaceholders final : public Component {
public:
    static void Describe(Type<ListPlaceholders>& type);

private:
    void OnLateUpdate() override;

    Ref<RectTransform> _list;
};

} // namespace bb
