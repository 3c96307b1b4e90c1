/*
 * Draws a wardrobe tile and redraws it when cosmetics change or a matching lock opens. Setup is
 * the centre: it stores the item, asks the subclass through virtual hooks about ownership, lock,
 * rank and set, and then switches the marks and price rows. Clicks go out through the tile's own
 * event and then the one shared by all tiles. Price rows are pooled, moving between a used and an
 * unused queue rather than being made anew each time.
 */
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsBase.h"

#include <algorithm>

#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionSetActive.h"

namespace bb {
namespace {

constexpr float SHAKE_DEGREES = 3;
constexpr float SHAKE_SECONDS = 1;

// Several marks are optional fields, so a missing object is simply passed over.
void Show(Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void ElementCosmeticsBase::Describe(Type<ElementCosmeticsBase>& type) {
    type.Field("Button", &ElementCosmeticsBase::Button, Required)
        .Field("_icon", &ElementCosmeticsBase::_icon, Required)
        .Field("_notOwned", &ElementCosmeticsBase::_notOwned)
        .Field("_equipped", &ElementCosmeticsBase::_equipped)
        .Field("_locked", &ElementCosmeticsBase::_locked)
        .Field("_currenciesParent", &ElementCosmeticsBase::_currenciesParent, Required)
        .Field("_currencyTemplate", &ElementCosmeticsBase::_currencyTemplate, Required)
        .Field("_setSprite", &ElementCosmeticsBase::_setSprite)
        .Field("_rankSprite", &ElementCosmeticsBase::_rankSprite)
        .Field("_unlockEffect", &ElementCosmeticsBase::_unlockEffect)
        .Field("_unlockSound", &ElementCosmeticsBase::_unlockSound)
        .Field("_onSetup", &ElementCosmeticsBase::_onSetup);
}

void ElementCosmeticsBase::Setup(ScriptableWithID* item, ViewCosmetics* view) {
    // Subclass hooks use the lock manager unchecked, so without one the tile stays as it was.
    if (!LockManager::Instance) {
        return;
    }
    _view = view;
    _info = item;
    // Must come before IsOwned, ShowBadges and SetLockInfo, which ask the subclass about the item
    // it stores here.
    SetInfo(item);
    const bool owned = IsOwned();
    ShowBadges();
    _icon->GetObject().SetActive(true);
    // Hidden until ShowPrices turns it on again, so a tile reused for an owned item shows no old
    // prices.
    _currenciesParent->SetActive(false);
    GetObject().SetLocalScale({1, 1});
    if (const auto* pictured = _info.As<ScriptableWithIDNameSprite>()) {
        _icon->SetSprite(pictured->Sprite);
    }
    SetLockInfo();
    if (!owned && _lockInfo && _lockInfo->Type == LockType::Buyable) {
        ShowPrices(_lockInfo->Prices);
    }
    // Runs before the marks below are set, so whatever a handler does to those marks is
    // overwritten.
    _onSetup(_info);
    Show(_notOwned, !owned);
    Show(_locked, false);
    Show(_equipped, false);
    ShowEquippedNextFrame(owned);
}

void ElementCosmeticsBase::OnButtonClicked() {
    const ActorInfo* character = ViewCosmetics::SelectedActor();
    if (character && character->Media) {
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(character->Media->SoundCosmetic, &GetObject());
    }
    OnSelected(*this);
    OnAnySelected(*this);
}

void ElementCosmeticsBase::OnWake() {
    LockManager::OnUnlocked.Add(this, &ElementCosmeticsBase::OnUnlocked);
    CosmeticsManager::OnCosmeticsChanged.Add(this, &ElementCosmeticsBase::ReSetup);
    Button->OnClick.Add(this, &ElementCosmeticsBase::OnButtonClicked);
    // Rows already placed under the parent go into the pool hidden, so ShowPrices uses them up
    // before it makes new ones.
    for (int index = 0; index < _currenciesParent->ChildCount(); ++index) {
        Object& row = *_currenciesParent->Child(index);
        if (row.IsActiveSelf()) {
            row.SetActive(false);
        }
        _unusedCurrencies.push_back(&row);
    }
}

void ElementCosmeticsBase::OnDestroy() {
    // Ends the shake, which would otherwise go on working on an object that is being destroyed.
    Tweens::Kill(&GetObject());
}

void ElementCosmeticsBase::ReSetup() {
    // Setup is virtual, so a subclass's additions are refreshed as well. An event that comes when
    // the tile has no item is only logged.
    if (_info) {
        Setup(_info, _view);
    } else {
        Log::Error("Lost the INFO while ReSetup");
    }
}

void ElementCosmeticsBase::OnUnlocked(const LockInfo& opened) {
    // Every tile hears of every unlock, and the subclass decides whether this one concerns it.
    if (!CheckLockInfo(opened)) {
        return;
    }
    // Redrawn first, so the effect plays over the tile's unlocked look.
    ReSetup();
    if (_unlockEffect) {
        _unlockEffect->Play();
    }
    // The rotation is set back to 0 at the end, so the tile stands upright whatever angle the
    // shake leaves.
    Tweens::PunchRotation(&GetObject(), SHAKE_DEGREES, SHAKE_SECONDS).OnComplete(this, [this] {
        GetObject().SetLocalRotation(0);
    });
    AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(_unlockSound);
}

void ElementCosmeticsBase::ShowBadges() {
    if (_rankSprite) {
        _rankSprite->SetSprite(Rank() ? Rank()->Sprite : nullptr);
        _rankSprite->GetObject().SetActive(_rankSprite->GetSprite() != nullptr);
    }
    if (_setSprite) {
        _setSprite->SetSprite(GetSetSprite());
        // Switches the parent rather than the image, so everything else under that parent
        // disappears with it.
        Show(_setSprite->GetObject().Parent(), GetSetSprite() != nullptr);
    }
}

// Gives each price a row, taking pooled rows in sibling order. With rows 0, 1 and 2, of which 0
// and 1 were used last time, the pool becomes 2, 0, 1 and is sorted to 0, 1, 2. A single price
// then takes row 0, and rows 1 and 2 are hidden.
void ElementCosmeticsBase::ShowPrices(const std::vector<LockInfo::Price>& prices) {
    _unusedCurrencies.insert(_unusedCurrencies.end(), _usedCurrencies.begin(), _usedCurrencies.end());
    _usedCurrencies.clear();
    // Empty references must go before the sort, which dereferences every row.
    std::erase_if(_unusedCurrencies, [](const Ref<Object>& row) { return !row; });
    std::ranges::sort(_unusedCurrencies, {}, [](const Ref<Object>& row) { return row->SiblingIndex(); });
    for (const LockInfo::Price& price : prices) {
        Object* row = nullptr;
        if (_unusedCurrencies.empty()) {
            row = &Instantiate(*_currencyTemplate, _currenciesParent);
        } else {
            row = _unusedCurrencies.front();
            _unusedCurrencies.pop_front();
        }
        row->SetLocalScale({1, 1});
        row->SetActive(true);
        // Includes inactive children, so the image is found even if it is switched off inside the
        // row.
        Ref(row->GetInChildren<Image>(Include::Inactive))
            ->SetSprite(price.Currency ? price.Currency->SmallSprite : nullptr);
        Ref(row->GetInChildren<Text>(Include::Inactive))->SetText(std::to_string(price.Value));
        ShowWhetherAffordable(*row, price.Currency.Get(), price.Value);
        _usedCurrencies.push_back(row);
    }
    // What is left in the pool may have been visible in the last set-up.
    for (const Ref<Object>& row : _unusedCurrencies) {
        row->SetActive(false);
    }
    _currenciesParent->SetActive(true);
}

Task<> ElementCosmeticsBase::ShowEquippedNextFrame(bool owned) {
    // IsEquipped is asked a frame after Setup, so changes made to the worn pieces later in the
    // same frame still count. Ownership is the value from Setup, and it keeps a locked piece that
    // is only being tried on from being marked as worn.
    co_await NextFrame();
    Show(_equipped, owned && IsEquipped());
}

} // namespace bb
