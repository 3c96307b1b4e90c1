/*
 * Swaps a saved pickup for an extra one and back, keeping one of the two active. The swap makes a
 * copy of a template in the same place and switches this object off; turning back removes the copy
 * and switches this one on. Calls can come from outside or from `_autoTurn`, whose changes are
 * followed from the first frame on. Both directions refuse once either pickup is taken.
 */
#include "character/Pickups/CurrencyPickupSaved.h"

#include "character/Pickups/PickupCustomSprites.h"
#include "engine/render/SpriteRenderer.h"

namespace bb {

void CurrencyPickupSaved::Describe(Type<CurrencyPickupSaved>& type) {
    type.Base<SavedPickup>()
        .Field("_amountValue", &CurrencyPickupSaved::_amountValue)
        .Field("_renderer", &CurrencyPickupSaved::_renderer, Required)
        .Field("_customSprites", &CurrencyPickupSaved::_customSprites)
        .Field("_extraPickup", &CurrencyPickupSaved::_extraPickup)
        .Field("_saveKeyAppend", &CurrencyPickupSaved::_saveKeyAppend)
        .Field("_autoTurn", &CurrencyPickupSaved::_autoTurn)
        .Field("_canTurnBack", &CurrencyPickupSaved::_canTurnBack);
}

void CurrencyPickupSaved::TurnIntoExtraPickup(const Pickup* extraTemplate) {
    if (!extraTemplate) {
        extraTemplate = _extraPickup;
    }
    if (IsEitherCollected() || !extraTemplate) {
        return;
    }
    // Has to precede the making, which overwrites the reference and would leave an earlier extra
    // pickup in the level.
    RemoveExtraPickup();
    MakeExtraPickup(*extraTemplate);
    GetObject().SetActive(false);
}

void CurrencyPickupSaved::TurnIntoDefaultPickup() {
    if (IsEitherCollected() || !_extraPickupInstance || !_canTurnBack) {
        return;
    }
    RemoveExtraPickup();
    GetObject().SetActive(true);
}

void CurrencyPickupSaved::OnEnable() {
    SavedPickup::OnEnable();
    // One that is laid again starts afresh, whatever became of its last extra pickup.
    RemoveExtraPickup();
    if (_extraPickup && _autoTurn && _autoTurn->Value()) {
        // The swap switches this object off, so it is put off with a zero delay rather than done
        // in the middle of enabling.
        CallAfter(0, "ApplyAutoTurn", &CurrencyPickupSaved::ApplyAutoTurn);
    }
    if (_renderer) {
        _renderer->SetSprite(_customSprites ? _customSprites->Sprite() : Icon());
    }
}

void CurrencyPickupSaved::OnFirstFrame() {
    if (_extraPickup && _autoTurn) {
        _autoTurn->ValueChanged.Add(this, &CurrencyPickupSaved::ApplyAutoTurn);
        // The event only tells of later changes, so the present value is applied by hand.
        ApplyAutoTurn();
    }
}

void CurrencyPickupSaved::ApplyAutoTurn() {
    // Expects `_autoTurn` to be set; OnEnable and OnFirstFrame test it before they lead here.
    _autoTurn->Value() ? TurnIntoExtraPickup() : TurnIntoDefaultPickup();
}

void CurrencyPickupSaved::MakeExtraPickup(const Pickup& extraTemplate) {
    Pickup& extra = Instantiate(extraTemplate, Position(), GetObject().Rotation(), GetObject().Parent());
    if (auto* saved = dynamic_cast<SavedPickup*>(&extra)) {
        if (extraTemplate.GetObject().IsActiveSelf()) {
            Log::Error("The extra pickup template {} must be stored inactive.", extraTemplate.GetObject().Name());
        }
        // The key must be in place before the activation below. An active template is only logged
        // as an error, and the swap goes on.
        saved->Key = Key;
        saved->Char = Char;
    }
    extra.GetObject().SetActive(true);
    _extraPickupInstance = &extra;
}

void CurrencyPickupSaved::RemoveExtraPickup() {
    if (_extraPickupInstance) {
        _extraPickupInstance->GetObject().SetActive(false);
        _extraPickupInstance->GetObject().Destroy();
        // Clearing the reference matters: IsEitherCollected takes an inactive extra pickup for a
        // collected one, so a leftover would block later swaps.
        _extraPickupInstance = nullptr;
    }
}

// The two stand for one pickup, so taking either must not leave the other to be taken too.
bool CurrencyPickupSaved::IsEitherCollected() const {
    // Pickup::PickupTriggered ends by switching its object off, which is how a taken extra pickup
    // is recognised.
    return IsCollected() || (_extraPickupInstance && !_extraPickupInstance->GetObject().IsActiveSelf());
}

} // namespace bb
