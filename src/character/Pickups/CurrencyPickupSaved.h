#pragma once

#include "character/Pickups/SavedPickup.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class PickupCustomSprites;

// A saved amount of a currency that can be swapped for a better pickup, its extra pickup.
class CurrencyPickupSaved final : public SavedPickup {
public:
    static void Describe(Type<CurrencyPickupSaved>& type);

    int Amount() const override { return _amountValue ? _amountValue->Value() : SavedPickup::Amount(); }
    char _firstCharKey() const override { return '!'; }

    // Without a template it takes its own. A saved pickup's template must be inactive, so that it gets the key first.
    void TurnIntoExtraPickup(const Pickup* extraTemplate = nullptr);
    void TurnIntoDefaultPickup();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    std::string _keyInSaveDictionary() const override { return SavedPickup::_keyInSaveDictionary() + _saveKeyAppend; }
    void ApplyAutoTurn();
    void MakeExtraPickup(const Pickup& extraTemplate);
    void RemoveExtraPickup();
    bool IsEitherCollected() const;

    Ref<ValueInt> _amountValue;
    Ref<SpriteRenderer> _renderer;
    Ref<PickupCustomSprites> _customSprites;
    Ref<Pickup> _extraPickup;
    std::string _saveKeyAppend;
    Ref<ValueBool> _autoTurn;
    bool _canTurnBack = true;
    Ref<Pickup> _extraPickupInstance;
};

} // namespace bb
