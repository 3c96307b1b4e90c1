/*
 * Checks how the file-backed analytics and leaderboard treat files that are damaged or are no
 * plain files. Damaged content is moved to the same path with ".damaged" added, and a fresh file
 * is begun. Where that name is taken, analytics appends after the damaged content, while the
 * leaderboard refuses the score and leaves its file as it was.
 */
#include <filesystem>

#include <sys/stat.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/games/LocalGames.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

constexpr const char* EVENT = R"({"event":"Cosmetic","parameters":{"Name":"PellikPirateHat"}})";

std::string AnalyticsPath() {
    return DataFolder::Path("analytics.jsonl");
}

class LocalBackendsTest : public EngineTest {
protected:
    std::string LogOneEventOver(const std::string& before) {
        // Both paths are cleared first, so a file set aside in an earlier pass cannot be taken for
        // one from this pass.
        std::filesystem::remove_all(AnalyticsPath());
        std::filesystem::remove_all(AnalyticsPath() + ".damaged");
        EXPECT_TRUE(Files::Write(AnalyticsPath(), before));
        LocalAnalytics analytics;
        analytics.LogEvent("Cosmetic", {{"Name", "PellikPirateHat"}});
        return Files::Read(AnalyticsPath()).value_or("(none)");
    }
};

// Events already there are kept, and so is one that a write cut short, on a line of its own: nothing is swallowed.
TEST_F(LocalBackendsTest, AnEventGoesOnALineOfItsOwnAfterWhateverWasCutShort) {
    const std::string whole = R"({"event":"Decoration","parameters":{"Name":"HayBed"}})"
                              "\n";
    // The cases are an empty file, a whole event, two kinds of cut-off last line, and a cut-off
    // line with a whole event after it.
    for (const std::string& before : {std::string(), whole, whole + R"({"event":"Decoration","parameters":{)",
                                      whole + "{", whole + R"({"event":"Deco)" + "\n" + whole}) {
        // A line break is expected only after an unfinished last line: an event followed by "{"
        // keeps the "{" on its own line, and the new event starts on the next.
        const std::string after = before.empty() || before.ends_with('\n') ? before : before + "\n";
        EXPECT_EQ(LogOneEventOver(before), after + EVENT + "\n") << before;
        EXPECT_FALSE(Files::Exists(AnalyticsPath() + ".damaged")) << before;
    }
}

TEST_F(LocalBackendsTest, WhatIsNoEventsIsSetAsideBeforeTheFirstEvent) {
    for (const std::string& before : {std::string("garbage"), std::string("[1, 2]\n"),
                                      std::string(R"({"event":"Decoration","parameters":{}})") + "\nnot one\n"}) {
        // The third case begins with a good event, yet one line that is no event sends the whole
        // file aside.
        EXPECT_EQ(LogOneEventOver(before), std::string(EVENT) + "\n") << before;
        EXPECT_EQ(Files::Read(AnalyticsPath() + ".damaged"), before);
    }
    EXPECT_EQ(Logged("analytics.jsonl is damaged and has been set aside."), 3);

    // Endless, or leading nowhere.
    for (const char* target : {"/dev/zero", "nowhere"}) {
        std::filesystem::remove_all(AnalyticsPath());
        std::filesystem::create_symlink(target, AnalyticsPath());
        LocalAnalytics analytics;
        analytics.LogEvent("Cosmetic", {{"Name", "PellikPirateHat"}});
        EXPECT_EQ(Files::Read(AnalyticsPath()), std::string(EVENT) + "\n") << target;
        // The link itself is moved, not what it points to, so reading it under its new name still
        // gives the target.
        EXPECT_EQ(std::filesystem::read_symlink(AnalyticsPath() + ".damaged"), target);
        // This removes the link without following it and frees the name for the next pass.
        std::filesystem::remove(AnalyticsPath() + ".damaged");
    }
    // A pipe that nobody reads, which would hold up every event.
    std::filesystem::remove_all(AnalyticsPath());
    // mkfifo fails on a path that exists, hence the removal just before. Opening a pipe for plain
    // reading or writing waits until its other end is opened.
    ASSERT_EQ(mkfifo(AnalyticsPath().c_str(), 0600), 0);
    LocalAnalytics analytics;
    analytics.LogEvent("Cosmetic", {{"Name", "PellikPirateHat"}});
    EXPECT_EQ(Files::Read(AnalyticsPath()), std::string(EVENT) + "\n");
}

// What cannot be set aside is not lost: the events go after it, and the log says that it stayed.
TEST_F(LocalBackendsTest, WhatCannotBeSetAsideIsKeptAndSaidSo) {
    // A directory holds the name, and a file cannot be renamed onto a directory.
    std::filesystem::create_directories(AnalyticsPath() + ".damaged");
    ASSERT_TRUE(Files::Write(AnalyticsPath(), "garbage"));
    LocalAnalytics analytics;
    analytics.LogEvent("Cosmetic", {{"Name", "PellikPirateHat"}});
    analytics.LogEvent("Cosmetic", {{"Name", "PellikPirateHat"}});
    // The line break after "garbage" is added once, before the first event; the second event
    // follows directly.
    EXPECT_EQ(Files::Read(AnalyticsPath()), "garbage\n" + std::string(EVENT) + "\n" + EVENT + "\n");

    const std::string scores = DataFolder::Path("leaderboard.json");
    std::filesystem::create_directories(scores + ".damaged");
    ASSERT_TRUE(Files::Write(scores, "garbage"));
    LocalGames games;
    games.SignIn();
    Frames(2);
    // A score is refused here, because writing it would replace content that could not be kept
    // elsewhere.
    EXPECT_FALSE(games.ReportScore("endless", 5).Result());
    EXPECT_EQ(Files::Read(scores), "garbage");

    // Two messages for two events and one score, so the complaint is not repeated at every write.
    EXPECT_EQ(Logged("is damaged and could not be set aside."), 2);
    EXPECT_EQ(Logged("has been set aside"), 0);

    std::filesystem::remove(scores + ".damaged");
    // With the name free again, the same signed-in object sets the file aside on its next report
    // and stores the score.
    EXPECT_TRUE(games.ReportScore("endless", 5).Result());
    EXPECT_EQ(Files::Read(scores + ".damaged"), "garbage");
    EXPECT_NE(Files::Read(scores).value_or("").find(R"("Value":5)"), std::string::npos);
    EXPECT_EQ(Logged("leaderboard.json is damaged and has been set aside."), 1);
}

} // namespace
} // namespace bb
