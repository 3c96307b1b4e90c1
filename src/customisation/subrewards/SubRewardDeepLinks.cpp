/*
 * Turns the query of an incoming link into a reward key, holds it as pending and claims it when
 * the home view is enabled. Keys claimed before are kept as JSON in the preferences, and a repeat
 * is dropped on arrival. OnWake loads that list first, because receiving a link compares against
 * it.
 */
#include "customisation/subrewards/SubRewardDeepLinks.h"

#include "customisation/subrewards/SubRewardManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/Utils/LowerCase.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "screens/UI/home/ViewMain.h"
#include "services/analytics/wrapper/FirebaseModules.h"

namespace bb {
namespace {

constexpr const char* PREFERENCE_KEY = "DeepLinks";
constexpr const char* SOURCE = "lootboy";

// The query, without question marks around it.
std::string_view RewardKey(std::string_view url) {
    url = url.substr(0, url.find('#'));
    const std::size_t start = url.find_first_not_of('?', url.find('?'));
    return start == std::string_view::npos ? "" : url.substr(start, url.find_last_not_of('?') + 1 - start);
}

} // namespace

void SubRewardDeepLinks::Describe(Type<SubRewardDeepLinks>& type) {
    type.Field("LevelInfo", &SubRewardDeepLinks::LevelInfo, Required);
}

void SubRewardDeepLinks::OnWake() {
    _deepLinks = Json::Read<SubRewardDeepLink>(Preferences::GetString(PREFERENCE_KEY)).value_or(SubRewardDeepLink{});
    // A link that came before this component woke is taken out of the static, so it is handled
    // just once.
    if (const std::optional<std::string> early = std::exchange(FirebaseDynamicModule::DynamicLink, std::nullopt)) {
        Receive(*early);
    }
    FirebaseDynamicModule::OnDynamicLinkRecieved.Add(this, [this](const ReceivedLink& link) { Receive(link.Url); });
    ViewMain::OnEnabled.Add(this, &SubRewardDeepLinks::ClaimPending);
}

void SubRewardDeepLinks::Receive(std::string_view url) {
    _deepLinksData = RewardKey(url);
    Log::Warning("{}", _deepLinksData);
    if (_deepLinksData.empty()) {
        return;
    }
    LogKeys("ProcessDeepLinkData: items in SubRewardDeepLinksID");
    // A reward is found whatever the letter case, so it counts as received whatever the case too.
    if (std::ranges::count(_deepLinks.Links, ToLower(_deepLinksData), ToLower) > 0) {
        Log::Warning("Reward already recieved");
        _deepLinksData.clear();
    }
}

void SubRewardDeepLinks::ClaimPending() {
    const LevelSave* save =
        LevelManager::Instance ? LevelManager::Instance->Saver.GetLevelSave(LevelInfo.Get()) : nullptr;
    // When a condition fails the key stays pending, and the next visit home tries again.
    if (!save || save->Wins <= 0 || _deepLinksData.empty() || !SubRewardManager::Instance) {
        return;
    }
    const std::string key = std::exchange(_deepLinksData, {});
    // The key is recorded and saved before the claim, so a run cut short during it cannot claim
    // the same key again.
    _deepLinks.Links.push_back(key);
    Preferences::SetString(PREFERENCE_KEY, Json::Write(_deepLinks));
    Preferences::Save();
    LogKeys("items in SubRewardDeepLinksID");
    SubRewardManager::Instance->Claim(key, SOURCE);
}

void SubRewardDeepLinks::LogKeys(std::string_view heading) const {
    Log::Warning("{}", heading);
    for (const std::string& key : _deepLinks.Links) {
        Log::Warning("{}", key);
    }
}

} // namespace bb
