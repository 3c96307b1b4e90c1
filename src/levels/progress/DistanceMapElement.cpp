/*
 * Keeps a mark at its place on the progress bar by turning a world x into a share of the stretch
 * between a start and an end x. Setup stores the range and the target, then updates once so that
 * the mark does not wait a frame at its old place.
 */
#include "levels/progress/DistanceMapElement.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/progress/DistanceMapObject.h"

namespace bb {

void DistanceMapElement::Describe(Type<DistanceMapElement>& type) {
    type.Field("_icon", &DistanceMapElement::_icon)
        .Field("_progress", &DistanceMapElement::_progress)
        .Field("_forceSiblingIndex", &DistanceMapElement::_forceSiblingIndex);
}

void DistanceMapElement::Setup(Object* target, Sprite* icon, float startX, float endX) {
    if (icon && _icon) {
        _icon->SetSprite(icon);
    }
    SetupStartAndEnd(startX, endX);
    _target = target;
    OnUpdate();
}

void DistanceMapElement::SetupStartAndEnd(float startX, float endX) {
    _startX = startX;
    _endX = endX;
}

void DistanceMapElement::SetupObject(DistanceMapObject* object) {
    _object = object;
}

void DistanceMapElement::OnUpdate() {
    // Without a target the mark stands at the start.
    _currentX = _target ? _target->Position().x : _startX;
    // With a range of 10 to 110, a target at x 60 gives 0.5, the middle of the bar.
    Percent = InverseLerp(_startX, _endX, _currentX);
    const Vec2 anchor{Percent, 0.5f};
    RectTransform::Of(GetObject()).SetAnchors(anchor, anchor);
    if (_object) {
        _object->UpdateTarget(_progress);
    }
}

} // namespace bb
