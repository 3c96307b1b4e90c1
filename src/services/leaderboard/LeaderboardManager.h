#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/games/GamesService.h"

namespace bb {

// One player's row of the leaderboard.
struct LeaderboardEntry {
    bool Valid() const { return !Id.empty(); }

    std::string Id;
    int Time = 0;
    int Crystals = 0;
    int Rank = 0;
    std::string Name;
    // Twice the crystals plus the time.
    std::int64_t Score = 0;
    Ref<Sprite> Icon;
    // The player's own, with no rank of its own.
    bool OnlyLocal = false;
};

// Signs in to the games service, and reports to and reads the endless mode's leaderboard.
class LeaderboardManager final : public Component {
public:
    static void Describe(Type<LeaderboardManager>& type);

    static inline Ref<LeaderboardManager> Instance;

    // One number that sorts by twice the crystals plus the time, then by the time, and fits 32 bits.
    static std::int64_t FormatScore(int time, int crystals);
    static int CalculateTime(std::int64_t score);
    static int CalculateCrystals(std::int64_t score);

    // None when the load failed.
    static Task<std::optional<std::vector<LeaderboardEntry>>> LoadLeaderboardAsync(int count);
    // An invalid entry when there is none.
    static Task<LeaderboardEntry> LoadLocalScoreAsync();

    void ReportScore(int time, int crystals) const;
    bool Connected() const { return _connected; }

private:
    void OnWake() override;
    void OnFirstFrame() override { SignIn(); }
    Task<> SignIn();

    std::string _leaderboardId;
    bool _connected = false;
};

} // namespace bb
