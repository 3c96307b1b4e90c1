/*
 * Carries out an attack on a creature or thing: the walk ends, the body gets more drag and another
 * layer, feedback plays, and the designer's event fires last. Controller and body are optional,
 * and without them the rest still happens.
 */
#include "character/Objects/EntityHitable.h"

#include "engine/device/Haptics.h"
#include "engine/scene/Layers.h"
#include "foundation/Utils/CameraManager.h"
#include "foundation/Utils/Utils.h"

namespace bb {
namespace {

constexpr float BEATEN_DRAG = 3;

} // namespace

void EntityHitable::Describe(Type<EntityHitable>& type) {
    type.Base<EntityBaseWithController>()
        .Field("_isTrigger", &EntityHitable::_isTrigger)
        .Field("_onlySlam", &EntityHitable::_onlySlam)
        .Field("_shakeCamera", &EntityHitable::_shakeCamera)
        .Field("_onAttacked", &EntityHitable::_onAttacked)
        .Action("GetAttacked", &EntityHitable::GetAttacked);
}

void EntityHitable::GetAttacked(bool slam) {
    // Leaves before any change, so a plain attack on a slam-only target gives no feedback either.
    if (_onlySlam && !slam) {
        return;
    }
    if (_controller) {
        // Unlike a plain disable, this holds when an attacker's Release later calls Resume.
        _controller->StopBeaten();
    }
    if (_rigidbody) {
        _rigidbody->SetDrag(BEATEN_DRAG);
        Utils::ChangeGOLayerRecursive(&_rigidbody->GetObject(), Layers::Index("Dead"));
    }
    PlayEffects();
    if (_shakeCamera > 0 && CameraManager::Instance) {
        CameraManager::Instance->Shake(_shakeCamera);
    }
    if (!Haptics::JustPlayed()) {
        Haptics::Play(HapticPattern::SoftImpact);
    }
    _onAttacked();
}

} // namespace bb
