/*
 * Listens to the game's own events and words them as analytics events. The Setup methods subscribe
 * to static events of the level, actor, statistics, cosmetics, lock, decoration and possession
 * code, and the handlers build an ordered list of parameters and pass it to the sender through
 * Send. Ads, quitting a level and cross promotion are reported by direct calls instead. The level
 * topic also carries a death count from one handler to the next.
 */
#include "services/analytics/AnalyticsSenderFor.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Decoration/DecorationManager.h"
#include "engine/device/Device.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/Statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsSender.h"

namespace bb {
namespace {

// Without a current level this gives no value instead of an empty text, so the wrapper drops the
// Name parameter and still sends the rest of the event.
std::optional<std::string> CurrentLevelName() {
    const LevelInfo* level = LevelManager::CurrentLevel();
    return level ? std::optional(level->AssetName()) : std::nullopt;
}

bool IsStoryGame() {
    return GameManager::Instance && GameManager::Instance->GameName == GameName::Story;
}

} // namespace

void AnalyticsSenderFor::Send(const std::string& name, AnalyticsParameters parameters) const {
    _sender.Send(name, std::move(parameters));
}

void AnalyticsSenderForAds::SendRewardedAd(const std::string& source, AdState state) const {
    Send("Ads", {{"Type", EnumName(AdType::Rewarded)}, {"Source", source}, {"State", EnumName(state)}});
}

void AnalyticsSenderForLevel::Setup() {
    LevelManager::OnLevelPlayOrReplay.Add(this, &AnalyticsSenderForLevel::OnLevelPlayOrReplay);
    ActorEffects::OnActorKilled.Add(
        this, [this](ActorLoseInfo*, const std::string& killer, float position) { OnLevelLost(killer, position); });
    // The finish is taken from the statistics update because the handler needs the completion time
    // and the tokens that come with it.
    StatisticsManager::OnDataUpdated.Add(this, &AnalyticsSenderForLevel::OnLevelFinished);
}

void AnalyticsSenderForLevel::OnLevelQuit() const {
    const LevelInfo* level = LevelManager::CurrentLevel();
    // An endless level reports neither its name nor its deaths, and without a current level
    // nothing is sent.
    if (level && level->IsEndless()) {
        Send("Endless", {{"State", "Quit"}});
    } else if (level) {
        Send("LevelQuit", {{"Name", level->AssetName()}, {"Deaths", std::to_string(_deathCount)}});
    }
}

void AnalyticsSenderForLevel::OnLevelPlayOrReplay(const LevelInfo& level, bool replay) {
    // A replay keeps the count, so deaths add up over the tries: start, lose, replay, lose, quit
    // reports Deaths as 2.
    if (!replay) {
        _deathCount = 0;
    }
    if (level.IsEndless()) {
        Send("Endless", {{"State", "Started"}});
        return;
    }
    AnalyticsParameters parameters{{"Name", level.AssetName()}};
    if (IsStoryGame()) {
        const ActorController* actor = ActorController::Instance;
        // The entry is added even when no actor is known. It then has no value, and the wrapper
        // leaves it out with a warning.
        parameters.emplace_back("Actor", actor && actor->Info ? std::optional(actor->Info->Name) : std::nullopt);
    }
    Send(replay ? "LevelRestarted" : "LevelStarted", parameters);
}

void AnalyticsSenderForLevel::OnLevelLost(const std::string& killer, float position) {
    // Counted for endless levels too, though only the quit event of other levels reports the
    // count.
    ++_deathCount;
    Send("LevelLost",
         {{"Name", CurrentLevelName()}, {"Source", killer}, {"Position", std::to_string(RoundToInt(position))}});
}

void AnalyticsSenderForLevel::OnLevelFinished(const StatisticsData& data) {
    // A replay does not reset the count, so it is cleared here. Otherwise a level replayed after a
    // finish would start with the deaths of the finished run.
    _deathCount = 0;
    AnalyticsParameters parameters{{"Name", CurrentLevelName()}, {"Time", fmt::format("{}", data.CompletionTime)}};
    if (IsStoryGame()) {
        parameters.emplace_back("Tokens", std::to_string(data.CollectedTokens.size()));
    }
    Send("LevelFinished", parameters);
}

void AnalyticsSenderForCosmetics::Setup() {
    CosmeticsManager::OnCosmeticsChanged.Add(this, [this](ActorInfo&, const CosmeticsList& worn) {
        // Fetched once for each change, and then used for all the pieces worn.
        const CosmeticsList unowned = CosmeticsManager::Instance->GetAllUnowned();
        for (const auto& piece : worn) {
            // Empty slots are skipped, and so are pieces that are worn without being owned. The
            // whole outfit is reported, not just the piece that changed: with two owned pieces on,
            // one change sends two events.
            if (piece && std::ranges::find(unowned, piece) == unowned.end()) {
                Send("Cosmetic", {{"Name", piece->AssetName()}, {"State", "Equipped"}});
            }
        }
    });
    LockManager::OnUnlocked.Add(this, [this](const LockInfo& info) {
        // Both tests are needed: other items can be unlocked as well, and a cosmetic with another
        // type of lock was not bought.
        if (info.Item.As<CosmeticsInfo>() && info.Type == LockType::Buyable) {
            Send("Cosmetic", {{"Name", info.Item->AssetName()}, {"State", "Bought"}});
        }
    });
}

void AnalyticsSenderForDecorations::Setup() {
    using State = DecorationManager::DecorationState;
    DecorationManager::OnDecorationChanged.Add(this, [this](DecorationType*, DecorationInfo* decoration) {
        // A change that leaves no decoration in place sends nothing.
        if (decoration) {
            Send("Decoration", {{"Name", decoration->AssetName()}, {"State", "Applied"}});
        }
    });
    PossessionManager::OnPossessionValueChanged.Add(this, [this](ScriptableWithID& item, const Possession&) {
        // What is held now: the entry of a removal still carries its last amount.
        const auto state =
            static_cast<State>(dynamic_cast<DecorationInfo*>(&item) ? PossessionManager::Held(&item) : 0);
        // The amount held is read as the decoration's state, so the values of the enum have to
        // match the stored amounts. States other than these two send nothing.
        if (state == State::Unseen || state == State::Equipable) {
            Send("Decoration",
                 {{"Name", item.AssetName()}, {"State", state == State::Unseen ? "Unlocked" : "Crafted"}});
        }
    });
}

void AnalyticsSenderForCrossPromo::SendCrossPromoOpened(CrosspromoGames type) const {
    Send("Crosspromo", {{"Type", EnumName(type)}, {"State", "opened"}});
}

void AnalyticsSenderForGame::OnGameStart() const {
    Send("GameStart", {{"GameVersion", Device::IsDebugBuild() ? " Dev" : "N/A"}});
}

} // namespace bb
