/*
 * Keeps a powerup button in step with the slot that its display shows, and activates that slot's
 * powerup on a click. Cooldown, equipment and gold-fruit events all end in FollowSlot, which reads
 * the slot again, stores its effect for the next click and passes the greyed state to Refresh.
 */
#include "screens/UI/hud/PowerupInGameplayUIElement.h"

#include "engine/ui/Button.h"
#include "levels/Powerups/PowerupEquipped.h"

namespace bb {
namespace {
constexpr int WAKE_ORDER = 2;
}

void PowerupInGameplayUIElement::Describe(Type<PowerupInGameplayUIElement>& type) {
    using Self = PowerupInGameplayUIElement;
    type.Base<ButtonBase>()
        .WakeOrder(WAKE_ORDER)
        .Field("_display", &Self::_display, Required)
        .Field("_interactables", &Self::_interactables)
        .Field("_isItGoldLevel", &Self::_isItGoldLevel, Required)
        .Field("_goldEffect", &Self::_goldEffect)
        .Field("_areFruitsGold", &Self::_areFruitsGold, Required);
}

void PowerupInGameplayUIElement::OnButtonClick() {
    if (PowerupManager::Instance) {
        PowerupManager::Instance->Activate(_effect, false);
    }
}

void PowerupInGameplayUIElement::Refresh(bool cooldown) {
    if (Button* button = GetButton()) {
        button->Interactable = !cooldown;
    }
    for (Object* object : _interactables) {
        if (object) {
            object->SetActive(!cooldown);
        }
    }
}

void PowerupInGameplayUIElement::OnWake() {
    PowerupManager::OnCooldownSet.Add(this, &PowerupInGameplayUIElement::OnCooldownSet);
    // The merchant changes the slots while the HUD stays up.
    PowerupManager::OnEquipChanged.Add(this, &PowerupInGameplayUIElement::FollowSlot);
    _areFruitsGold->ValueChanged.Add(this, &PowerupInGameplayUIElement::FollowSlot);
}

void PowerupInGameplayUIElement::OnCooldownSet(bool cooldown) {
    // Stored because FollowSlot also runs for slot changes, which must not light the button up
    // again in the middle of a cooldown.
    _cooldown = cooldown;
    FollowSlot();
}

void PowerupInGameplayUIElement::FollowSlot() {
    const PowerupManager::EquippedStruct* slot = _display->Equipped();
    _effect = slot ? slot->Info.As<PowerupEffect>() : nullptr;
    // Gold is needless when the level or the fruits are gold already. The test of _effect comes
    // first because an empty slot and an unset _goldEffect are both null and would otherwise
    // compare equal.
    const bool isNeedlessGold =
        _effect && _effect == _goldEffect && (_isItGoldLevel->Value() || _areFruitsGold->Value());
    Refresh(_cooldown || isNeedlessGold);
}

} // namespace bb
