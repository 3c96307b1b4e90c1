/*
 * Shows one sprite of a list at a time and steps through the list by button or action. Next,
 * Previous and the first frame all go through Show, which wraps the index, stores it, swaps the
 * sprite and plays a short squash.
 */
#include "screens/UI/widgets/SimpleCarousel.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace bb {
namespace {

constexpr Vec2 SQUASH{1.05f, 0.95f};
constexpr float SQUASH_SECONDS = 0.1f;

} // namespace

void SimpleCarousel::Describe(Type<SimpleCarousel>& type) {
    type.Field("_sprites", &SimpleCarousel::_sprites)
        .Field("_image", &SimpleCarousel::_image, Required)
        .Field("_btnNext", &SimpleCarousel::_btnNext)
        .Field("_btnPrevious", &SimpleCarousel::_btnPrevious)
        .Action("Next", &SimpleCarousel::Next)
        .Action("Previous", &SimpleCarousel::Previous);
}

void SimpleCarousel::OnFirstFrame() {
    if (_btnNext) {
        _btnNext->OnClick.Add(this, &SimpleCarousel::Next);
    }
    if (_btnPrevious) {
        _btnPrevious->OnClick.Add(this, &SimpleCarousel::Previous);
    }
    Show(0);
}

void SimpleCarousel::OnDestroy() {
    if (_image) {
        Tweens::Kill(&_image->GetObject());
    }
}

void SimpleCarousel::Show(int index) {
    const int count = static_cast<int>(_sprites.size());
    if (count == 0 || !_image) {
        return;
    }
    // Adding the count keeps the remainder from going negative: with 5 sprites, -1 becomes 4 and 5
    // becomes 0.
    _current = (index + count) % count;
    _image->SetSprite(_sprites[_current]);
    Object& picture = _image->GetObject();
    Tweens::Kill(&picture);
    // A tween killed midway leaves the picture squashed, and the next one would take that as its
    // resting size.
    picture.SetLocalScale({1, 1});
    Tweens::Scale(&picture, SQUASH, SQUASH_SECONDS).Loops(2, Loop::Yoyo);
}

} // namespace bb
