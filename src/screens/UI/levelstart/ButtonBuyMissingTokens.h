#pragma once

#include "screens/UI/ButtonBase.h"

namespace bb {

class BiomeInfo;
class CurrencyInfo;
class Image;
class Text;

// Buys the tokens that the current level's biome still lacks for its boss.
class ButtonBuyMissingTokens final : public ButtonBaseWithSuccessAndFailEvents {
public:
    static void Describe(Type<ButtonBuyMissingTokens>& type);

    // With the number that were missing.
    static inline Event<int> OnAddedTokens;

private:
    void OnWake() override;
    void OnButtonClick() override;
    void Success() override;
    bool CanPay() const;
    void GrantTokens() const;

    Ref<CurrencyInfo> _currency;
    // The price of one token.
    float _multiplier = 2;
    Ref<Image> _image;
    Ref<Text> _value;
    int _price = 0;
    int _needed = 0;
    Ref<BiomeInfo> _biome;
};

} // namespace bb
