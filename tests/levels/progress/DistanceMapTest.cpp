/*
 * Runs levels under a progress bar and checks its marks, its counts of deaths by section and what
 * is stored of them. The fixture puts a Finish at x 100 behind the objects of each test, so a
 * position reads as a percentage. Stored deaths travel through the preference DMDetails, which
 * tests fill before BeginWithBar and look at after Quit.
 */
#include <gmock/gmock.h>

#include "character/Objects/ActorKill.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "levels/progress/DistanceMap.h"
#include "levels/progress/DistanceMapDetails.h"
#include "levels/progress/DistanceMapDetailsElement.h"
#include "levels/progress/DistanceMapElement.h"
#include "support/LevelTest.h"

namespace bb {

namespace {

class DistanceMapTest : public LevelTest {
protected:
    void BeginWithBar(const std::string& objects, bool debug = false) {
        Device::OverrideDebugBuild(debug);
        // The Finish is joined on with a comma, so objects must hold at least one entry.
        Begin(objects + ", {use: Finish, at: [100, 0]}");
        Load("[{use: ScreenCanvas, children: [{use: ProgressMap}]}]");
    }

    static Image& IconOf(const char* name) { return *DistanceMap::GetElement(Find(name))->Icon(); }

    static std::map<int, int> DeathsBySection() {
        std::map<int, int> deaths;
        for (const auto* section : Scenes::FindAll<DistanceMapDetailsElement>()) {
            // Sections without deaths are left out, so a test can compare the whole map at once.
            if (section->Deaths > 0) {
                deaths[section->GetObject().SiblingIndex()] = section->Deaths;
            }
        }
        return deaths;
    }
};

TEST_F(DistanceMapTest, MarksFollowTheRunAndAreMadeAnewForEachLevel) {
    BeginWithBar(
        "{use: Checkpoint, each: [{name: First, at: [10, 0]}, {name: Second, at: [20, 0]}, {name: Third, at: [80, "
        "0]}]}");
    Play();
    RunTo(25);
    EXPECT_NEAR(DistanceMap::Instance->ActorElement->Percent, 0.25, 0.01);
    // At x 25 the mark at 10 is passed and plain, the one at 20 is the latest passed and enlarged,
    // and the one at 80 lies ahead at half alpha.
    for (const auto& [name, scale, alpha] :
         {std::tuple{"First", 1.f, 1.f}, {"Second", 1.5f, 1.f}, {"Third", 1.f, 0.5f}}) {
        EXPECT_EQ(IconOf(name).GetObject().LocalScale().x, scale) << name;
        EXPECT_EQ(IconOf(name).Tint, Color::White().WithAlpha(alpha)) << name;
    }
    Find("Third").SetActive(false);
    EXPECT_EQ(DistanceMap::GetElement(Find("Third")), nullptr);

    Play("Two");
    EXPECT_EQ(Find("Marks").ChildCount(), 4);
    Quit();
    EXPECT_FALSE(Preferences::HasKey("DMDetails")) << "a release build keeps no death map";
}

TEST_F(DistanceMapTest, DeathsAreCountedBySectionKeptApartByLevelAndStoredAtQuit) {
    // Keys and Values pair up by position: "gone" has no deaths, "one" has five, and "two" has a
    // key but no value.
    Preferences::SetString("DMDetails",
                           R"({"Keys":["gone","one","two"],"Values":[{"Deaths":[]},)"
                           R"({"Deaths":[{"Value":-1},{"Value":4.99},{"Value":5},{"Value":99.9},{"Value":250}]}]})");
    BeginWithBar("{use: Spikes, name: Spikes (2), at: [12, 0]}", true);
    Play();
    // Sections are 5 wide: 4.99 falls in section 0 and 5 in section 1. 99.9 falls in 19, the last,
    // where 250 is held too, and -1 is not counted.
    EXPECT_EQ(DeathsBySection(), (std::map<int, int>{{0, 1}, {1, 1}, {19, 2}}));
    Play("Two");
    EXPECT_THAT(DeathsBySection(), testing::IsEmpty());
    // Spikes at 12 kill in section 2, as 12 / 5 is 2.4.
    ASSERT_TRUE(AdvanceUntil([] { return DeathsBySection().contains(2); }));
    Quit();
    // The name "Spikes (2)" is stored without its number but with the space before it.
    EXPECT_THAT(Preferences::GetString("DMDetails"),
                testing::EndsWith(R"({"Deaths":[{"Value":12.0,"Description":"Spikes "}]}]})"));
}

TEST_F(DistanceMapTest, AnUnreadableDeathMapIsSkipped) {
    Preferences::SetString("DMDetails", "{oops");
    BeginWithBar("{use: Spikes, at: [12, 0]}", true);
    Play();
    // Deaths are still counted after the stored text failed to parse.
    EXPECT_TRUE(AdvanceUntil([] { return DeathsBySection().contains(2); }));
}

} // namespace

} // namespace bb
