#include <fmt/format.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/Popup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/games/LocalGames.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/leaderboard/LeaderboardPopup.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class LeaderboardTest : public EngineTest {
protected:
    // Rival n of 40 has run 1000 - 10n.
    void OpenWithOwnRun(int distance) {
        std::string scores;
        for (int n = 1; n <= 40; ++n) {
            scores += fmt::format(R"({}{{"Leaderboard":"endless","UserId":"r{}","Name":"<b>Rival","Value":{}}})",
                                  n == 1 ? "[" : ",", n, LeaderboardManager::FormatScore(1000 - 10 * n, 0));
        }
        ASSERT_TRUE(Files::Write(DataFolder::Path("leaderboard.json"), scores + "]"));
        GamesService::Use(std::make_unique<LocalGames>());
        Load("[{LeaderboardManager: {_leaderboardId: endless}}, {use: ScreenCanvas, name: PopupsCanvas}]");
        Frames(3);
        if (distance > 0) {
            LeaderboardManager::Instance->ReportScore(distance, 0);
        }
        Popup::Open("Leaderboard");
        Advance(0.5);
    }

    static Object& Part(std::string_view name) { return *Ref(Find("Leaderboard").FindBelow(name)); }
};

TEST(LeaderboardScoreTest, UnpacksAndFitsThirtyTwoBits) {
    struct Case {
        int Time, Crystals, KeptTime, KeptCrystals;
    };
    for (const Case run : {Case{125, 7, 125, 7}, {-3, -1, 0, 0}, {12000, 5, 9999, 5}, {0, 2000000, 0, 107374}}) {
        const std::int64_t score = LeaderboardManager::FormatScore(run.Time, run.Crystals);
        EXPECT_LE(score, std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(LeaderboardManager::CalculateTime(score), run.KeptTime);
        EXPECT_EQ(LeaderboardManager::CalculateCrystals(score), run.KeptCrystals);
    }
}

TEST_F(LeaderboardTest, TheOwnRowSticksToTheEdgeItLeftBy) {
    OpenWithOwnRun(885);
    EXPECT_TRUE(Part("Content").Child(11)->FindBelow("Me")->IsActive());
    EXPECT_FALSE(Part("Content").Child(0)->FindBelow("Player")->Get<Text>()->Markup);
    for (const float position : {1.f, 0.65f, 0.f}) {
        Part("Ranks").Get<ScrollRect>()->SetNormalizedPosition(Axis::Y, position);
        Frames(2);
        EXPECT_EQ(Part("BottomCopy").IsActive(), position == 1);
        EXPECT_EQ(Part("TopCopy").IsActive(), position == 0);
    }
}

TEST_F(LeaderboardTest, APlayerBeyondTheListGetsOneExtraRowHoweverOftenItLoads) {
    OpenWithOwnRun(125);
    Find<LeaderboardPopup>().LoadList();
    Find<LeaderboardPopup>().LoadMe();
    Advance(0.5);
    EXPECT_EQ(Part("Content").ChildCount(), 31);
    EXPECT_EQ(Part("BottomCopy").ChildCount(), 1);
    EXPECT_TRUE(Part("BottomCopy").IsActive());
}

TEST_F(LeaderboardTest, APlayerWithoutAScoreIsToldSoBesideTheList) {
    OpenWithOwnRun(0);
    EXPECT_EQ(Part("Content").ChildCount(), 30);
    EXPECT_TRUE(Part("NoScore").IsActive());
    EXPECT_FALSE(Part("Best").IsActive());
}

} // namespace
} // namespace bb
