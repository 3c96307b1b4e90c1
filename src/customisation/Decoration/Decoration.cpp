/*
 * Keeps the picture of one slot in step with the decoration equipped for its type. Enabling the
 * component draws the current state at once, while a change event for the same type redraws it and
 * adds a short punch. Both paths end in Show, where null stands for an empty slot.
 */
#include "customisation/Decoration/Decoration.h"

#include "customisation/Decoration/DecorationManager.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace bb {

void Decoration::Describe(Type<Decoration>& type) {
    type.Field("_type", &Decoration::_type, Required)
        .Field("_image", &Decoration::_image, Required)
        .Field("_default", &Decoration::_default)
        .Field("_fxPS", &Decoration::_fxPS)
        .Field("_resetTransform", &Decoration::_resetTransform);
}

void Decoration::OnWake() {
    DecorationManager::OnDecorationChanged.Add(this, &Decoration::OnDecorationChanged);
    DecorationManager::OnDecorationPlaysFX.Add(this, [this](DecorationType* type, DecorationInfo*) {
        if (type == _type.Get() && _fxPS) {
            _fxPS->Play();
        }
    });
}

void Decoration::OnEnable() {
    const DecorationManager* manager = DecorationManager::Instance;
    Show(manager ? manager->Utils.GetEquippedDecorationByType(_type) : nullptr);
}

void Decoration::OnDecorationChanged(DecorationType* type, DecorationInfo* decoration) {
    if (type != _type.Get() || !_image) {
        return;
    }
    // The event carries a decoration even when the slot was emptied. One just taken off is no
    // longer equipped, so it becomes null here and the default is drawn.
    Show(DecorationManager::Instance->Utils.IsDecorationEquipped(decoration) ? decoration : nullptr);
    Tweens::Kill(&_image->GetObject());
    Tweens::PunchScale(&_image->GetObject(), Vec2(PUNCH), ANIMATION_DURATION);
    OnChanged(*this);
}

void Decoration::Show(const DecorationInfo* decoration) {
    if (!_image) {
        return;
    }
    _image->SetSprite(decoration ? decoration->Image : _default);
    // With neither a decoration nor a default sprite the image is switched off.
    _image->GetObject().SetActive(decoration || _default);
    // An empty slot goes back to offset zero and scale 1, or the default would inherit the placing
    // of the last decoration.
    if (_resetTransform) {
        _image->GetRect().SetAnchoredPosition(decoration ? decoration->Offset : Vec2{});
        _image->GetObject().SetLocalScale(Vec2(decoration ? decoration->Scale : 1));
    }
}

} // namespace bb
