#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "engine/scene/Component.h"
#include "foundation/Lock/LockInfo.h"

namespace bb {

class Button;
class CosmeticsInfoCollection;
class DisplayValueIntWithSprite;
class Image;
class LocalizedText;
class SoundGroup;
class ViewCosmetics;

// Answers a tap on a wardrobe tile: puts the piece or outfit on or takes it off, names it, and sells what is locked.
class ViewCosmeticsDetail final : public Component {
public:
    static void Describe(Type<ViewCosmeticsDetail>& type);

    // Pays with the currency that this price button shows.
    void TryBuy(int number);

private:
    void OnWake() override;
    void OnEnable() override { ResetPreview(true); }
    void OnDisable() override;
    void OnApplicationFocus(bool) override { ResetPreview(true); }

    void OnCosmeticsClicked(ScriptableWithIDNameSprite* item);
    void PreviewOutfit(const CosmeticsInfoCollection& outfit);
    void AddToPreview(CosmeticsInfo* piece);
    void ResetPreview(bool clearPreviews);
    void RefreshDetailsDisplay(ScriptableWithIDNameSprite* item);
    void SetupLocked();
    void AddPriceButton(const LockInfo::Price& price, int number);
    void RemovePriceButtons();
    // The currency of the price button of this number, if there is one.
    CurrencyInfo* ShownCurrency(int number) const;
    void Buy(const Ref<CurrencyInfo>& currency);

    Ref<ViewCosmetics> _view;
    Ref<Object> _selectedDetails;
    Ref<Object> _unselectedMessage;
    Ref<Button> _close;
    Ref<LocalizedText> _title;
    Ref<LocalizedText> _rank;
    Ref<Image> _rankBanner;
    Ref<Object> _buyable;
    Ref<DisplayValueIntWithSprite> _buyTemplate;
    Ref<Object> _buyParent;
    // By button number; later buttons take the last.
    std::vector<Ref<Sprite>> _buttonSprites;
    std::vector<DesignerEvent> _buttonFailEvents;
    Ref<SoundGroup> _unlockedSound;
    // The popup that opens when the first button's price is out of reach: where more can be earned.
    std::string _shopPopup;

    Ref<ScriptableWithIDNameSprite> _info;
    CosmeticsList _previewedInfos;
    // The entries of the previewed pieces that are locked, and what those of them that are for sale cost in each
    // currency, in the order that the currencies first appear.
    std::vector<LockInfo> _lockInfos;
    std::vector<LockInfo::Price> _prices;
    bool _isClosing = false;
};

} // namespace bb
