/*
 * Packs a run's time and crystals into one score for the games service, and turns the service's
 * rows back into entries. Both loaders fetch a page of scores, then look up the players' profiles
 * and join the two by user id. They are static and reach the leaderboard's id through Instance, so
 * until OnWake has run they answer with nothing or an empty entry.
 */
#include "services/leaderboard/LeaderboardManager.h"

#include <limits>

namespace bb {
namespace {

constexpr std::int64_t TIME_RANGE = 10000;

// A row whose player has no profile is left out.
Task<std::vector<LeaderboardEntry>> WithProfiles(std::vector<ScoreRow> rows) {
    std::vector<std::string> ids;
    for (const ScoreRow& row : rows) {
        ids.push_back(row.UserId);
    }
    const std::vector<UserProfile> profiles = co_await GamesService::Get().LoadUsers(ids);
    std::vector<LeaderboardEntry> entries;
    for (const ScoreRow& row : rows) {
        // The result follows the order of the rows, whatever order the profiles come in.
        if (const auto profile = std::ranges::find(profiles, row.UserId, &UserProfile::UserId);
            profile != profiles.end()) {
            entries.push_back({.Id = row.UserId,
                               .Time = LeaderboardManager::CalculateTime(row.Value),
                               .Crystals = LeaderboardManager::CalculateCrystals(row.Value),
                               .Rank = row.Rank,
                               .Name = profile->Name,
                               .Score = row.Value / TIME_RANGE,
                               .Icon = profile->Picture});
        }
    }
    co_return entries;
}

} // namespace

void LeaderboardManager::Describe(Type<LeaderboardManager>& type) {
    type.Field("_leaderboardId", &LeaderboardManager::_leaderboardId, Required);
}

std::int64_t LeaderboardManager::FormatScore(int time, int crystals) {
    // A time of 120 with 30 crystals gives (120 + 60) * 10000 + 120 = 1800120. The time must stay
    // below TIME_RANGE, or it would spill into the upper part, so longer times count as 9999.
    const std::int64_t t = Clamp<std::int64_t>(time, 0, TIME_RANGE - 1);
    // The crystals are what is capped, so that the score still unpacks.
    const std::int64_t mostCrystals = ((std::numeric_limits<std::int32_t>::max() - t) / TIME_RANGE - t) / 2;
    return (t + 2 * Clamp<std::int64_t>(crystals, 0, mostCrystals)) * TIME_RANGE + t;
}

int LeaderboardManager::CalculateTime(std::int64_t score) {
    return static_cast<int>(score % TIME_RANGE);
}

// Undoes FormatScore: for 1800120 the upper part is 180 and the time 120, and half the difference
// is the 30 crystals.
int LeaderboardManager::CalculateCrystals(std::int64_t score) {
    return static_cast<int>((score / TIME_RANGE - score % TIME_RANGE) / 2);
}

Task<std::optional<std::vector<LeaderboardEntry>>> LeaderboardManager::LoadLeaderboardAsync(int count) {
    if (!Instance) {
        co_return std::nullopt;
    }
    const ScorePage page =
        co_await GamesService::Get().LoadScores(Instance->_leaderboardId, LeaderboardStart::TopScores, count);
    if (page.Status != ResponseStatus::Success) {
        co_return std::nullopt;
    }
    // A page that loads without rows gives an empty list, which callers can tell from the nullopt
    // of a failed load.
    co_return co_await WithProfiles(page.Scores);
}

Task<LeaderboardEntry> LeaderboardManager::LoadLocalScoreAsync() {
    if (!Instance) {
        co_return {};
    }
    const ScorePage page =
        co_await GamesService::Get().LoadScores(Instance->_leaderboardId, LeaderboardStart::PlayerCentered, 1);
    Log::Warning("LeaderboardManager: Loaded User leaderboard data status: {0}", EnumName(page.Status));
    if (page.Status != ResponseStatus::Success || !page.PlayerScore) {
        co_return {};
    }
    // Empty when the player has no profile; the default entry then has no Id and so is not Valid.
    const std::vector<LeaderboardEntry> own = co_await WithProfiles({*page.PlayerScore});
    LeaderboardEntry entry = own.empty() ? LeaderboardEntry{} : own.front();
    // An unranked score borrows the rank of the first row on the page, or 0 if there is none.
    // OnlyLocal tells the popup not to look for it among the listed rows.
    if (entry.Rank == ScoreRow::UNRANKED) {
        entry.OnlyLocal = true;
        entry.Rank = page.Scores.empty() ? 0 : page.Scores.front().Rank;
    }
    co_return entry;
}

void LeaderboardManager::ReportScore(int time, int crystals) const {
    GamesService::Get().ReportScore(_leaderboardId, FormatScore(time, crystals));
}

void LeaderboardManager::OnWake() {
    Instance = this;
    GamesService::Get().DebugLogEnabled = true;
}

Task<> LeaderboardManager::SignIn() {
    _connected = co_await GamesService::Get().SignIn() == SignInStatus::Success;
}

} // namespace bb
