#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/Backend.h"

namespace bb {

class Sprite;

enum class SignInStatus { Success, InternalError, Canceled };
enum class LeaderboardStart { TopScores = 1, PlayerCentered = 2 };
enum class ResponseStatus { Success = 1, NotAuthorized, InternalError };

struct ScoreRow {
    static constexpr int UNRANKED = -1;

    std::string UserId;
    std::int64_t Value = 0;
    int Rank = UNRANKED;
};

struct ScorePage {
    ResponseStatus Status = ResponseStatus::Success;
    std::vector<ScoreRow> Scores;
    std::optional<ScoreRow> PlayerScore;
};

struct UserProfile {
    std::string UserId;
    // From outside the game: never to be shown as markup.
    std::string Name;
    Ref<Sprite> Picture;
};

// A service that keeps public, all-time leaderboards.
class GamesService : public Backend<GamesService> {
public:
    virtual Task<SignInStatus> SignIn() = 0;
    virtual Task<bool> ReportScore(std::string leaderboard, std::int64_t value) = 0;
    virtual Task<ScorePage> LoadScores(std::string leaderboard, LeaderboardStart start, int rowCount) = 0;
    // In any order, and without the unknown ones.
    virtual Task<std::vector<UserProfile>> LoadUsers(std::vector<std::string> userIds) = 0;

    bool DebugLogEnabled = false;
};

} // namespace bb
