/*
 * Offers an outfit to a player who can now afford it, at most once per hint key. The search
 * settles on the first outfit of the selected character that is still locked and priced in the
 * given currency, and only that one is weighed against the holdings. The preference under the key
 * carries the state between calls: any text in it ends the offer early, and the popup's first
 * button moves it on to the next stage.
 */
#include "screens/results/CostumeOffer.h"

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void CostumeOffer::TryShowEnoughToBuyCostume(const CosmeticsInfoCollections& outfits, const CurrencyInfo& jam,
                                             const std::string& hintKey, std::function<void()> onDeclined) {
    if (!Preferences::GetString(hintKey).empty()) {
        return;
    }
    const auto outfit = std::ranges::find_if(outfits.Infos, [&](const Ref<CosmeticsInfoCollection>& each) {
        // The first piece stands for the whole outfit when its character is compared, so empty
        // collections are passed over before it is read.
        return each && !each->Infos().empty() &&
               each->Infos().front()->ActorInfo.Get() == GameManager::Instance->SelectedActorInfo() &&
               GetPriceIfLocked(*each, jam);
    });
    if (outfit == outfits.Infos.end() || PossessionManager::Held(&jam) < GetPriceIfLocked(**outfit, jam)) {
        return;
    }
    // Written before the popup is opened, so the offer counts as made even if none appears.
    Preferences::SetString(hintKey, "POPUP");
    const Popup* popup = Popup::Open("Enough To Buy Costume");
    if (!popup) {
        return;
    }
    if (Object* picture = popup->GetObject().Find("Content/Costume")) {
        picture->GetOrAdd<Image>().SetSprite((*outfit)->Sprite);
    }
    const std::vector<Button*> buttons = popup->GetObject().GetAllInChildren<Button>(Include::Inactive);
    if (!buttons.empty()) {
        buttons.back()->OnClick.Add(std::move(onDeclined));
    }
    // A lone button is both first and last; it then only declines.
    if (buttons.size() > 1) {
        // The wardrobe then points at this outfit's tile.
        buttons.front()->OnClick.Add([hintKey, id = (*outfit)->ID] {
            Preferences::SetString(hintKey, "COSMETICS");
            Preferences::SetString(hintKey + "ID", id);
        });
    }
}

// Adds up the pieces' prices in this one currency: pieces at 200 and 300 give 500, and a piece
// priced only in another currency adds nothing. A single unlocked piece voids the sum, whatever
// was added before it.
std::optional<int> CostumeOffer::GetPriceIfLocked(const CosmeticsInfoCollection& outfit, const CurrencyInfo& jam) {
    std::optional<int> total;
    for (const auto& piece : outfit.Infos()) {
        if (LockManager::Instance->IsUnlocked(piece)) {
            return std::nullopt;
        }
        for (const LockInfo::Price& price : LockManager::Instance->GetLockInfo(piece)->Prices) {
            if (price.Currency.Get() == &jam) {
                total = SaturatingAdd(total.value_or(0), price.Value);
            }
        }
    }
    return total;
}

} // namespace bb
