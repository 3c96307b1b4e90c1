/*
 * Checks the leaderboard popup's rows, pinned copies and open places against a board written for
 * each test, and the packing of scores. OpenWithOwnRun writes the rivals to a file, starts a new
 * games service, reports the player's run and opens the popup. The tests then find its parts by
 * name and compare what is active and where it lies. After a scroll or a reload, some time has to
 * pass before the layout is read.
 */
#include <fmt/format.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Popup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/games/LocalGames.h"
#include "services/leaderboard/LeaderboardElement.h"
#include "services/leaderboard/LeaderboardManager.h"
#include "services/leaderboard/LeaderboardPopup.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class LeaderboardTest : public EngineTest {
protected:
    // Rival n has run 1000 - 10n.
    void OpenWithOwnRun(int distance, int rivals = 40) {
        std::string scores = "[";
        // Each name holds an unclosed bold tag, which lets a test see that names are shown as
        // plain text. With no rivals the result is an empty array.
        for (int n = 1; n <= rivals; ++n) {
            scores += fmt::format(R"({}{{"Leaderboard":"endless","UserId":"r{}","Name":"<b>Rival","Value":{}}})",
                                  n == 1 ? "" : ",", n, LeaderboardManager::FormatScore(1000 - 10 * n, 0));
        }
        ASSERT_TRUE(Files::Write(DataFolder::Path("leaderboard.json"), scores + "]"));
        // The board has to be on disk before the service that offers it is made, and the service
        // has to be in place before the manager loads.
        GamesService::Use(std::make_unique<LocalGames>());
        Load("[{LeaderboardManager: {_leaderboardId: endless}}, {use: ScreenCanvas, name: PopupsCanvas}]");
        Frames(3);
        // A distance of 0 reports nothing, which gives a player without a score.
        if (distance > 0) {
            LeaderboardManager::Instance->ReportScore(distance, 0);
        }
        Popup::Open("Leaderboard");
        Advance(0.5);
    }

    static Object& Part(std::string_view name) { return *Ref(Find("Leaderboard").FindBelow(name)); }
    static Rect WorldRect(const Object& object) { return RectTransform::Of(const_cast<Object&>(object)).WorldRect(); }

    // The open places that show and lie on a row of the list, at each of a few scroll positions, as "place:row".
    std::vector<std::string> PlacesOverRows() {
        std::vector<std::string> found;
        // The top, the middle and the bottom of the list; 1 is the top.
        for (const float position : {1.f, 0.5f, 0.f}) {
            Part("Ranks").Get<ScrollRect>()->SetNormalizedPosition(Axis::Y, position);
            Frames(2);
            const std::vector<Object*> places = Part("OpenPlaces").Children();
            const std::vector<Object*> rows = Part("Content").Children();
            for (std::size_t place = 0; place < places.size(); ++place) {
                // A fully faded place takes up room but cannot be seen, so it may lie on a row.
                // One without a fade counts as visible.
                if (const CanvasGroup* fade = places[place]->Get<CanvasGroup>(); fade && fade->Alpha == 0) {
                    continue;
                }
                for (std::size_t row = 0; row < rows.size(); ++row) {
                    // Shrinking the place by one unit on each side keeps edges that merely touch
                    // from counting as an overlap.
                    if (WorldRect(*places[place]).Grown(Vec2(-1)).Overlaps(WorldRect(*rows[row]))) {
                        found.push_back(fmt::format("{}:{}", place + 1, row + 1));
                    }
                }
            }
        }
        return found;
    }
};

TEST(LeaderboardScoreTest, UnpacksAndFitsThirtyTwoBits) {
    struct Case {
        int Time, Crystals, KeptTime, KeptCrystals;
    };
    // Negative values become 0 and the time stops at 9999. Two million crystals are cut to 107374,
    // since (0 + 2 × 107374) × 10000 = 2147480000 still fits into 32 bits and one more would not.
    for (const Case run : {Case{125, 7, 125, 7}, {-3, -1, 0, 0}, {12000, 5, 9999, 5}, {0, 2000000, 0, 107374}}) {
        const std::int64_t score = LeaderboardManager::FormatScore(run.Time, run.Crystals);
        EXPECT_LE(score, std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(LeaderboardManager::CalculateTime(score), run.KeptTime);
        EXPECT_EQ(LeaderboardManager::CalculateCrystals(score), run.KeptCrystals);
    }
}

TEST_F(LeaderboardTest, TheOwnRowSticksToTheEdgeItLeftBy) {
    OpenWithOwnRun(885);
    // Rival 11 ran 890 and rival 12 ran 880, so a run of 885 is twelfth, at index 11.
    EXPECT_TRUE(Part("Content").Child(11)->FindBelow("Me")->IsActive());
    EXPECT_FALSE(Part("Content").Child(0)->FindBelow("Player")->Get<Text>()->Markup);
    for (const float position : {1.f, 0.65f, 0.f}) {
        Part("Ranks").Get<ScrollRect>()->SetNormalizedPosition(Axis::Y, position);
        Frames(2);
        // At the top of the list the own row lies further down, so its copy sticks to the bottom;
        // at the end it is the other way round. At 0.65 the row itself is in view and neither copy
        // shows.
        EXPECT_EQ(Part("BottomCopy").IsActive(), position == 1);
        EXPECT_EQ(Part("TopCopy").IsActive(), position == 0);
    }
}

TEST_F(LeaderboardTest, TheOpenPlacesShowOnlyPastTheRowsWhereverTheListIsScrolled) {
    for (const int rivals : {40, 8, 2, 0}) {
        // The own run adds a row of its own: with 925 it is eighth among eight rivals, with 125 it
        // is last.
        OpenWithOwnRun(rivals == 8 ? 925 : 125, rivals);
        EXPECT_EQ(PlacesOverRows(), std::vector<std::string>{}) << rivals << " rivals";
        const auto shown = std::ranges::count_if(Part("OpenPlaces").Children(), [](const Object* place) {
            return Ref(place->Get<CanvasGroup>())->Alpha > 0;
        });
        // Places fill the list up to five rows. Two rivals and the player make 3 rows and leave 2
        // places, no rivals leave 4, and 9 rows or more leave none.
        EXPECT_EQ(shown, std::max(0, 5 - Part("Content").ChildCount())) << rivals << " rivals";
        // Closed before the next round, so that looking up the popup by name cannot find the old
        // one.
        Popup::All().front()->Hide(true);
        Frames(2);
    }
}

TEST_F(LeaderboardTest, ThePinnedRowStandsOnAShelfOfItsOwnThatCoversARowAndItsGap) {
    // Eight rivals, and a run that comes after them.
    OpenWithOwnRun(905, 8);
    ASSERT_TRUE(Part("BottomCopy").IsActive());
    const Rect viewport = WorldRect(Part("Ranks"));
    for (const char* edge : {"TopCopy", "BottomCopy"}) {
        const Rect shelf = WorldRect(Part(edge));
        // The row is the shelf's last child.
        const Rect row = WorldRect(*Part(edge).Child(Part(edge).ChildCount() - 1));
        EXPECT_TRUE(shelf.Contains(row.Min) && shelf.Contains(row.Max)) << edge;
        EXPECT_NEAR(shelf.Width(), viewport.Width(), 0.5f) << edge;
        EXPECT_GE(shelf.Height(), row.Height() + 6) << edge << " leaves a sliver of the row beyond it";
        // The top shelf has to meet the upper edge of the viewport and the bottom shelf the lower
        // one; y grows upwards.
        EXPECT_NEAR(edge == std::string_view("TopCopy") ? shelf.Max.y : shelf.Min.y,
                    edge == std::string_view("TopCopy") ? viewport.Max.y : viewport.Min.y, 0.5f)
            << edge;
    }
}

TEST_F(LeaderboardTest, APlayerBeyondTheListGetsOneExtraRowHoweverOftenItLoads) {
    OpenWithOwnRun(125);
    // The popup has already loaded once. Loading both parts again must replace the extra row and
    // the pinned copy, not add to them: 30 listed rivals and the player make 31 rows.
    Find<LeaderboardPopup>().LoadList();
    Find<LeaderboardPopup>().LoadMe();
    Advance(0.5);
    EXPECT_EQ(Part("Content").ChildCount(), 31);
    EXPECT_EQ(Part("BottomCopy").GetAllInChildren<LeaderboardElement>().size(), 1U);
    EXPECT_TRUE(Part("BottomCopy").IsActive());
}

TEST_F(LeaderboardTest, APlayerWithoutAScoreIsToldSoBesideTheList) {
    OpenWithOwnRun(0);
    // Forty rivals are on the board, but the list stops at 30, and without a score no row is added
    // for the player.
    EXPECT_EQ(Part("Content").ChildCount(), 30);
    EXPECT_TRUE(Part("NoScore").IsActive());
    EXPECT_FALSE(Part("Best").IsActive());
}

} // namespace
} // namespace bb
