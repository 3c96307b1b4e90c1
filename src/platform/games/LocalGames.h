#pragma once

#include "platform/games/GamesService.h"

namespace bb {

// Keeps each player's best score in leaderboard.json in the data folder.
class LocalGames final : public GamesService {
public:
    static constexpr const char* PLAYER_ID = "local";

    Task<SignInStatus> SignIn() override;
    Task<bool> ReportScore(std::string leaderboard, std::int64_t value) override;
    Task<ScorePage> LoadScores(std::string leaderboard, LeaderboardStart start, int rowCount) override;
    Task<std::vector<UserProfile>> LoadUsers(std::vector<std::string> userIds) override;

private:
    bool _signedIn = false;
};

} // namespace bb
