/*
 * Plays an entrance when enabled: rotation, scale and alpha start from set values and tween
 * together over one duration. The end of the fade calls _onComplete, so without an image the event
 * does not fire. Disabling stops the tweens.
 */
#include "screens/UI/widgets/Star.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace bb {

void Star::Describe(Type<Star>& type) {
    type.Field("_image", &Star::_image)
        .Field("_duration", &Star::_duration)
        .Field("_startScale", &Star::_startScale)
        .Field("_easeScale", &Star::_easeScale)
        .Field("_startRotation", &Star::_startRotation)
        .Field("_easeRotation", &Star::_easeRotation)
        .Field("_onComplete", &Star::_onComplete);
}

void Star::OnEnable() {
    Object& object = GetObject();
    object.SetLocalRotation(_startRotation);
    object.SetLocalScale(Vec2(_startScale));
    Tweens::Rotate(&object, 0, _duration).SetEase(_easeRotation);
    Tweens::Scale(&object, 1, _duration).SetEase(_easeScale);
    if (Image* image = GetImage()) {
        image->Tint = Color::White().WithAlpha(0);
        TweenAlpha(image, 1, _duration).OnComplete(this, [this] { _onComplete(); });
    }
}

void Star::OnDisable() {
    // The object's own switch goes off too, so enabling a parent again does not replay the
    // entrance.
    GetObject().SetActive(false);
    Tweens::Kill(&GetObject());
    Tweens::Kill(GetImage());
}

Image* Star::GetImage() const {
    return _image ? _image.Get() : Get<Image>();
}

} // namespace bb
