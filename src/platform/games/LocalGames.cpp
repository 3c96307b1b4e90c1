/*
 * Plays the part of an online leaderboard service with one JSON file that holds the rows of all
 * leaderboards together. Each operation reads the file afresh through ReadScores, so no scores are
 * cached between calls. SignIn must have finished before scores can be reported or loaded, while
 * LoadUsers works without it.
 */
#include "platform/games/LocalGames.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

// One player's row on one leaderboard; a player has a separate row for each leaderboard.
struct StoredScore {
    static void Describe(Type<StoredScore>& type) {
        type.Field("Leaderboard", &StoredScore::Leaderboard)
            .Field("UserId", &StoredScore::UserId)
            .Field("Name", &StoredScore::Name)
            .Field("Value", &StoredScore::Value);
    }

    std::string Leaderboard;
    std::string UserId;
    std::string Name;
    std::int64_t Value = 0;
};

std::string FilePath() {
    return DataFolder::Path("leaderboard.json");
}

// Best first. None while a damaged file stays in the way, which must then not be written over.
std::optional<std::vector<StoredScore>> ReadScores() {
    std::vector<StoredScore> scores;
    if (!Files::Exists(FilePath())) {
        return scores;
    }
    // What is there but cannot be read, such as a folder, would fail every report in the same way.
    const std::optional<std::string> text = Files::Read(FilePath(), DataFolder::LARGEST_FILE);
    if (!text || !Json::Fill(*text, scores)) {
        if (!Files::KeepDamagedCopy(FilePath())) {
            Log::Error("{} is damaged and could not be set aside.", FilePath());
            return std::nullopt;
        }
        Log::Error("{} is damaged and has been set aside.", FilePath());
        // Drops whatever Fill may have added before it failed, so damaged data is not mixed with
        // new scores.
        scores.clear();
    }
    // Sorts across all leaderboards at once; picking out one of them later keeps its rows in
    // order. Equal values stay in file order.
    std::ranges::stable_sort(scores, std::greater{}, &StoredScore::Value);
    return scores;
}

} // namespace

Task<SignInStatus> LocalGames::SignIn() {
    co_await NextFrame();
    _signedIn = true;
    co_return SignInStatus::Success;
}

// Nothing is awaited between reading and writing, so no other task of this thread can change the
// file in between. False means not signed in, a damaged file still in the way, or a failed write.
Task<bool> LocalGames::ReportScore(std::string leaderboard, std::int64_t value) {
    if (!_signedIn) {
        co_return false;
    }
    std::optional<std::vector<StoredScore>> read = ReadScores();
    if (!read) {
        co_return false;
    }
    std::vector<StoredScore>& scores = *read;
    auto own = std::ranges::find_if(scores, [&](const StoredScore& score) {
        return score.Leaderboard == leaderboard && score.UserId == PLAYER_ID;
    });
    if (own == scores.end()) {
        // Inserting may move the vector's storage, so the iterator is taken anew from the result.
        own = scores.insert(own, {leaderboard, PLAYER_ID, "Bramblok", value});
    }
    // Only the best counts: with 120 stored, reporting 80 leaves 120 and still succeeds if the
    // write does.
    own->Value = std::max(own->Value, value);
    if (DebugLogEnabled) {
        Log::Info("Score {} reported to the leaderboard {}.", value, leaderboard);
    }
    co_return Files::Write(FilePath(), Json::Write(scores));
}

Task<ScorePage> LocalGames::LoadScores(std::string leaderboard, LeaderboardStart start, int rowCount) {
    co_await NextFrame();
    if (!_signedIn) {
        co_return ScorePage{.Status = ResponseStatus::NotAuthorized};
    }
    ScorePage page;
    // A file that can't be set aside gives an empty page with the status Success.
    for (const StoredScore& score : ReadScores().value_or(std::vector<StoredScore>{})) {
        if (score.Leaderboard == leaderboard) {
            // The size before the push gives the rank, so 90, 70 and 70 rank 1, 2 and 3.
            // PlayerScore is a copy and survives the trimming below.
            page.Scores.push_back({score.UserId, score.Value, static_cast<int>(page.Scores.size()) + 1});
            page.PlayerScore = score.UserId == PLAYER_ID ? page.Scores.back() : page.PlayerScore;
        }
    }
    const bool centred = start == LeaderboardStart::PlayerCentered && page.PlayerScore;
    // With rank 10 and five rows, first is 10 - 2 = 8 and ranks 8 to 12 remain. Rank 1 would give
    // -1, which is raised to 1.
    const int first = centred ? std::max(1, page.PlayerScore->Rank - rowCount / 2) : 1;
    std::erase_if(page.Scores, [&](const ScoreRow& row) { return row.Rank < first || row.Rank - first >= rowCount; });
    co_return page;
}

// A player with several rows is found by the highest one, and an id asked for twice gives two
// profiles.
Task<std::vector<UserProfile>> LocalGames::LoadUsers(std::vector<std::string> userIds) {
    co_await NextFrame();
    const std::vector<StoredScore> scores = ReadScores().value_or(std::vector<StoredScore>{});
    std::vector<UserProfile> profiles;
    for (const std::string& id : userIds) {
        if (const auto score = std::ranges::find(scores, id, &StoredScore::UserId); score != scores.end()) {
            profiles.push_back({id, score->Name, nullptr});
        }
    }
    co_return profiles;
}

} // namespace bb
