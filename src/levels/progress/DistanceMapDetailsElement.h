#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Image;
class LayoutElement;
class Text;

// One section of the death map.
class DistanceMapDetailsElement final : public Component {
public:
    static void Describe(Type<DistanceMapDetailsElement>& type);

    // The count shows only above 0.
    void Show(Color color) const;

    Ref<bb::LayoutElement> LayoutElement;
    Ref<bb::Image> Image;
    int Deaths = 0;

private:
    Ref<Text> _deathsValue; // its parent is the label
};

} // namespace bb
