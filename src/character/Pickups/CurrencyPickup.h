/*
 * Joins a pickup with the dictionary interface, through which its object and its currency can be
 * reached. The amount and the picture each have a plain source and an optional one that takes
 * precedence.
 */
#pragma once

#include "character/Pickups/Pickup.h"
#include "foundation/Utils/DictionaryForScriptableWithID.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class CurrencyInfo;
class PickupCustomSprites;

// An amount of a currency that is there again on every play.
class CurrencyPickup final : public Pickup, public IDictionaryForScriptableWithID {
public:
    static void Describe(Type<CurrencyPickup>& type);

    ScriptableWithID* Info() const override;
    Sprite* Icon() const override;
    // Read afresh on each call, so a change of the shared value counts until the moment of pickup.
    // With `_amount` 1 and a value of 5, it gives 5.
    int Amount() const { return _amountValue ? _amountValue->Value() : _amount; }

    Object& DictionaryTransform() const override { return GetObject(); }
    ScriptableWithID* DictionaryInfo() const override { return Info(); }

private:
    void OnEnable() override;
    void PickupTriggered() override;

    Ref<SpriteRenderer> _renderer;
    Ref<PickupCustomSprites> _customSprites;
    Ref<CurrencyInfo> _currency;
    int _amount = 1;
    Ref<ValueInt> _amountValue;
};

} // namespace bb
