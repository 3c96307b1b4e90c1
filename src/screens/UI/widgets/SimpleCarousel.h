#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class Image;
class Sprite;

// Leafs through pictures with two buttons, wrapping at both ends.
class SimpleCarousel final : public Component {
public:
    static void Describe(Type<SimpleCarousel>& type);

    void Next() { Show(_current + 1); }
    void Previous() { Show(_current - 1); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Show(int index);

    std::vector<Ref<Sprite>> _sprites;
    Ref<Image> _image;
    Ref<Button> _btnNext;
    Ref<Button> _btnPrevious;
    int _current = 0;
};

} // namespace bb
