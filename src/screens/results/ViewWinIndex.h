#pragma once

#include "engine/scene/Component.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

class GridLayout;
class Image;
class RectTransform;
class Text;

// One thing that the run gained, with its amount.
class ElementIndex final : public Component {
public:
    static void Describe(Type<ElementIndex>& type);

    void Setup(const ScriptableWithIDNameSprite& item, int amount);

private:
    Ref<Text> _text;
    Ref<Image> _image;
};

// Slides in a strip of all that the run gained.
class ViewWinIndex final : public Component {
public:
    static void Describe(Type<ViewWinIndex>& type);

private:
    static constexpr float STRIP_HEIGHT = -30;

    void OnEnable() override;
    void OnDisable() override;

    Ref<RectTransform> _strip;
    float _startPosition = -360;
    float _endPosition = -60;
    Ref<ElementIndex> _element;
    Ref<GridLayout> _grid;
    int _maxRows = 4;
    float _delay = 3;
    float _duration = 0.3f;
};

} // namespace bb
