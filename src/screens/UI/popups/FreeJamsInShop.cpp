/*
 * Leads the player to the jams tab of the shop in steps kept in one preference: "Delay", "Popup",
 * "Button" and "Done". Each first frame of this component with the lock open takes at most one
 * step, and opening the shop while the hint is lit takes the last.
 */
#include "screens/UI/popups/FreeJamsInShop.h"

#include "engine/storage/Preferences.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Toggle.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Utils/Extensions.h"
#include "foundation/Utils/LowerCase.h"
#include "screens/UI/SimpleButtons.h"
#include "screens/UI/home/ViewMain.h"
#include "screens/UI/popups/PopupIAP.h"

namespace bb {
namespace {

// Both the preference and the popup.
constexpr const char* NAME = "Free Jams in Shop";

Object* FindHint() {
    if (!ViewMain::Instance) {
        return nullptr;
    }
    // Inactive objects are searched too, since the hint may be switched off until LightHint turns
    // it on. The first button named "IAP" decides, even if it has no director.
    for (const ButtonPopup* button : ViewMain::Instance->GetObject().GetAllInChildren<ButtonPopup>(Include::Inactive)) {
        if (button->Name() == "IAP") {
            const auto* animator = button->GetObject().GetInChildren<TimelineDirector>(Include::Inactive);
            return animator ? &animator->GetObject() : nullptr;
        }
    }
    return nullptr;
}

} // namespace

void FreeJamsInShop::Describe(Type<FreeJamsInShop>& type) {
    type.Field("_ifUnlocked", &FreeJamsInShop::_ifUnlocked, Required);
}

void FreeJamsInShop::OnFirstFrame() {
    if (!LockManager::Instance || !LockManager::Instance->IsUnlocked(_ifUnlocked)) {
        return;
    }
    const std::string state = Preferences::GetString(NAME, "Delay");
    // A missing preference also reads as "Delay", so the first unlocked visit only records the
    // next step and shows nothing.
    if (state == "Delay") {
        Preferences::SetString(NAME, "Popup");
    } else if (state == "Popup") {
        Popup::Open(NAME);
        Preferences::SetString(NAME, "Button");
        LightHint();
    } else if (state == "Button") {
        LightHint();
    }
}

void FreeJamsInShop::LightHint() {
    _hint = FindHint();
    Extensions::SetActive(_hint, true);
    // Subscribed even when no hint was found, so opening the shop still ends the sequence.
    PopupIAP::OnShow.Add(this, &FreeJamsInShop::OnShopShown);
}

void FreeJamsInShop::OnShopShown(const PopupIAP& shop) {
    Preferences::SetString(NAME, "Done");
    for (Toggle* tab : shop.GetObject().GetAllInChildren<Toggle>()) {
        if (ToLower(tab->GetObject().Name()) == "jams") {
            tab->SetIsOn(true);
            break;
        }
    }
    Extensions::SetActive(_hint, false);
    // Without this, every later opening of the shop would switch to the jams tab again.
    PopupIAP::OnShow.Remove(this);
}

} // namespace bb
