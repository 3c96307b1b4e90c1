/*
 * Binds a widget to one slot of PowerupManager and keeps its icon, amount and visibility in step
 * with it. OnWake picks the slot by sibling index and subscribes to two events: one for a changed
 * slot, one for a changed amount. OnWake reads the manager's Instance and slots, so the manager
 * must have woken first.
 */
#include "levels/Powerups/PowerupEquipped.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"

namespace bb {
namespace {
constexpr int WAKE_ORDER = 1;
}

void PowerupEquipped::Describe(Type<PowerupEquipped>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_icon", &PowerupEquipped::_icon, Required)
        .Field("_amount", &PowerupEquipped::_amount, Required)
        .Field("_mainImage", &PowerupEquipped::_mainImage)
        .Field("_unequip", &PowerupEquipped::_unequip)
        .Field("_hideIfEmpty", &PowerupEquipped::_hideIfEmpty);
}

void PowerupEquipped::OnEquipChanged(PowerupManager::EquippedStruct& equipped) {
    // The event is static and reaches the widgets of the other slots too, so the slot's address
    // decides whose it is.
    if (&equipped != Equipped()) {
        return;
    }
    if (equipped.IsEmpty()) {
        equipped.Info = nullptr;
    } else {
        // Ends an earlier showing first, since this also runs on each enable, when the powerup may
        // already be shown here.
        equipped.Info->OnUnequip(*this);
        _icon->SetSprite(equipped.Info->Sprite);
        _amount->SetText(std::to_string(equipped.Amount()));
        equipped.Info->OnEquip(*this);
    }
    SetShow(!PowerupManager::IsSlotEmpty(&equipped));
}

void PowerupEquipped::SetShow(bool show) {
    for (Object* object : _hideIfEmpty) {
        if (object) {
            object->SetActive(show);
        }
    }
    if (_mainImage) {
        _mainImage->SetEnabled(show);
    }
}

void PowerupEquipped::Unequip() {
    if (_equipped && PowerupManager::Instance) {
        PowerupManager::Instance->Unequip(*_equipped);
    }
}

void PowerupEquipped::OnWake() {
    PowerupManager::OnEquipChanged.Add(this, &PowerupEquipped::OnEquipChanged);
    PossessionManager::OnPossessionValueChanged.Add(
        this, [this](ScriptableWithID& item, const Possession&) { OnPossessionChanged(item); });
    const int index = GetObject().SiblingIndex();
    // With two slots, the third sibling has index 2, fails the test and stays without a slot.
    if (PowerupManager::Instance && index < std::ssize(PowerupManager::Instance->Equipped())) {
        _equipped = PowerupManager::Instance->Equipped()[index];
    }
    if (_unequip) {
        _unequip->OnClick.Add(this, &PowerupEquipped::Unequip);
    }
}

// Until the possessions are read every slot looks empty, and showing it would forget its powerup.
void PowerupEquipped::OnEnable() {
    _equipped&& SaveManager::HasLoaded() ? OnEquipChanged(*_equipped) : SetShow(false);
}

void PowerupEquipped::OnDisable() {
    if (_equipped && !_equipped->IsEmpty()) {
        _equipped->Info->OnUnequip(*this);
    }
}

void PowerupEquipped::OnPossessionChanged(const ScriptableWithID& item) {
    // An amount that falls to 0 hides the widget here but leaves Info in place, so a later gain of
    // the same powerup shows it again.
    if (_equipped && _equipped->Info.Get() == &item) {
        _amount->SetText(std::to_string(_equipped->Amount()));
        SetShow(!_equipped->IsEmpty());
    }
}

} // namespace bb
