/*
 * Turns a key into a granted reward and a popup that shows it. The three Claim overloads form a
 * chain, from key to entry to info, and a caller may join at any of them. Only the key overload
 * raises OnRewardClaimed, so listeners hear nothing of claims that join later.
 */
#include "customisation/subrewards/SubRewardManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Utils/LowerCase.h"

namespace bb {

void SubRewardManager::Reward::Describe(Type<Reward>& type) {
    type.Field("Key", &Reward::Key, Required).Field("Info", &Reward::Info, Required);
}

void SubRewardManager::Describe(Type<SubRewardManager>& type) {
    type.Field("_rewards", &SubRewardManager::_rewards);
}

void SubRewardManager::Claim(const std::string& key, const std::string& source) const {
    const std::string lowerKey = ToLower(key);
    // Both sides are lowered, so "Gift" finds "GIFT"; of entries whose keys differ only in case,
    // the first wins.
    const auto entry = std::ranges::find(_rewards, lowerKey, [](const Reward& reward) { return ToLower(reward.Key); });
    if (entry != _rewards.end()) {
        // Listeners run before the reward is granted.
        OnRewardClaimed(lowerKey, source);
        Claim(&*entry, source);
    }
}

void SubRewardManager::Claim(const Reward* entry, const std::string& source) {
    if (entry) {
        Claim(entry->Info.Get(), source);
    }
}

void SubRewardManager::Claim(const SubRewardInfo* info, const std::string& source) {
    if (!info) {
        return;
    }
    // Granting comes before the popup, so the reward is kept even if no popup opens.
    info->Claim();
    const Popup* popup = Popup::Open("Popup Sub Reward");
    if (const SubRewardPopup* display = popup ? popup->GetObject().Get<SubRewardPopup>() : nullptr) {
        display->Init(*info, source);
    }
}

void SubRewardPopup::Describe(Type<SubRewardPopup>& type) {
    type.Field("_image", &SubRewardPopup::_image, Required).Field("_title", &SubRewardPopup::_title, Required);
}

void SubRewardPopup::Init(const SubRewardInfo& info, const std::string& source) const {
    _image->SetSprite(info.Sprite);
    // A source of "friend" gives SUB_REWARD_COLLECT_FRIEND.
    _title->SetText("SUB_REWARD_COLLECT_" + ToUpper(source));
}

} // namespace bb
