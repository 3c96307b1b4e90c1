#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "foundation/Lock/LockInfo.h"
#include "levels/tutorial/IHelpHand.h"

namespace bb {

class CosmeticsRank;
class Image;
class ParticleSystem;
class SoundGroup;
class ViewCosmetics;

// A tile of the wardrobe: shows a thing, whether it is owned and worn, and its prices. It keeps itself up to date.
class ElementCosmeticsBase : public Component, public IHelpHandElement {
public:
    static void Describe(Type<ElementCosmeticsBase>& type);

    static inline Event<ElementCosmeticsBase&> OnAnySelected;

    virtual void Setup(ScriptableWithID* item, ViewCosmetics* view);

    bool IsLocked() const override { return _locked && _locked->IsActiveSelf(); }
    ScriptableWithID* Info() const override { return _info; }
    bb::Button* GetButton() const override { return Button; }
    // The tab that it belongs to; none for an outfit.
    virtual ScriptableTag* Tag() const = 0;
    virtual bool IsUnseen() const = 0;

    Event<ElementCosmeticsBase&> OnSelected;
    Ref<bb::Button> Button;

protected:
    virtual void OnButtonClicked();
    virtual void SetInfo(ScriptableWithID* item) = 0;
    // Fills _lockInfo.
    virtual void SetLockInfo() = 0;
    // Whether the tile should celebrate the opening of this lock.
    virtual bool CheckLockInfo(const LockInfo& opened) = 0;
    virtual CosmeticsRank* Rank() const = 0;
    virtual Sprite* GetSetSprite() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsEquipped() const = 0;

    std::optional<LockInfo> _lockInfo;
    Ref<ViewCosmetics> _view;

private:
    void OnWake() override;
    void OnDestroy() override;
    void ReSetup();
    void OnUnlocked(const LockInfo& opened);
    void ShowBadges();
    void ShowPrices(const std::vector<LockInfo::Price>& prices);
    Task<> ShowEquippedNextFrame(bool owned);

    Ref<Image> _icon;
    Ref<Object> _notOwned;
    Ref<Object> _equipped;
    Ref<Object> _locked;
    // Its children are the price rows.
    Ref<Object> _currenciesParent;
    Ref<Object> _currencyTemplate;
    Ref<Image> _setSprite;
    Ref<Image> _rankSprite;
    Ref<ParticleSystem> _unlockEffect;
    Ref<SoundGroup> _unlockSound;
    DesignerEventOf<Ref<ScriptableWithID>> _onSetup;

    Ref<ScriptableWithID> _info;
    // The rows of the current set-up, and the hidden ones, which later set-ups take again in the order they stand.
    std::deque<Ref<Object>> _usedCurrencies;
    std::deque<Ref<Object>> _unusedCurrencies;
};

} // namespace bb
