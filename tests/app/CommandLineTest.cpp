/*
 * Runs the built game and playtest programs as child processes with faulty options and scripts,
 * and checks their exit codes and output. Input that is refused up front must end with EXIT_USAGE,
 * and a script line that fails during play with 1. A dump placed in a script serves as a probe: if
 * its words are absent from the output, the script did not get that far.
 */
#include <gmock/gmock.h>

#include "app/ChildProcess.h"
#include "app/GameOptions.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string WriteScript(const std::string& lines) {
    // Every call overwrites the same file, so a program must be done with the last script before
    // the next is written. The tests see to that by awaiting each exit.
    std::string path = DataFolder::Path("script.play");
    EXPECT_TRUE(Files::Write(path, lines));
    return path;
}

TEST(CommandLine, ABadOptionIsAUsageErrorThatNamesIt) {
    const std::string script = WriteScript("");
    const std::string game = ChildProcess::Built("brambloks");
    const std::string playtest = ChildProcess::Built("playtest");
    // The second word of each case is the one at fault, and the output has to contain it. The
    // script handed to playtest is there and empty, so that only the option can be to blame.
    const std::vector<std::string> cases[] = {
        {game, "--fly"},
        {game, "--size", "0x10"},
        {game, "--size", "640x360p"},
        {playtest, "--fps", "0", script},
        {playtest, "--now", "2025-13-01T10:00:00", script},
        {playtest, "nowhere.play"},
    };
    for (const auto& commandLine : cases) {
        ChildProcess program(commandLine);
        EXPECT_EQ(program.AwaitExit(), EXIT_USAGE) << commandLine[1];
        EXPECT_THAT(program.Output(), HasSubstr(commandLine[1]));
    }
}

TEST(CommandLine, ABadScriptLineIsNamedBeforeAnythingIsPlayed) {
    const std::pair<std::string, std::string> cases[] = {
        {"fly", "no command"},           {"wait soon", "number of seconds"},
        {"wait -1", "out of range"},     {"press 1", "expected y"},
        {"release now", "unexpected"},   {"until state Asleep", "the states are"},
        {"expect text \"open", "quote"}, {"include script.play", "without end"},
    };
    for (const auto& [line, reason] : cases) {
        // The comment and the blank line put the faulty line third, which checks that both are
        // counted. The dump comes first, so it would have printed if lines were run before the
        // whole script was read.
        ChildProcess playtest({ChildProcess::Built("playtest"), WriteScript("dump # fine\n\n" + line)});
        EXPECT_EQ(playtest.AwaitExit(), EXIT_USAGE) << line;
        EXPECT_THAT(playtest.Output(),
                    AllOf(HasSubstr("script.play:3: " + line), HasSubstr(reason), Not(HasSubstr("timeScale"))));
    }
}

TEST(CommandLine, ALineThatFailsEndsTheScriptAndIsNamed) {
    for (const std::string line : {"expect view Home", "until x 5 within 0.1", "tap Nothing"}) {
        ChildProcess playtest({ChildProcess::Built("playtest"), WriteScript("wait 0\n" + line + "\ndump")});
        EXPECT_EQ(playtest.AwaitExit(), 1) << line;
        EXPECT_THAT(playtest.Output(), AllOf(HasSubstr("script.play:2: " + line), Not(HasSubstr("drawCalls"))));
    }
}

TEST(CommandLine, AForbiddenConditionFailsTheLineDuringWhichItCameToHold) {
    ChildProcess playtest(
        {ChildProcess::Built("playtest"), WriteScript("never tappable Intro\nwait 0.1\nwait 30\ndump")});
    EXPECT_EQ(playtest.AwaitExit(), 1);
    EXPECT_THAT(playtest.Output(), AllOf(HasSubstr("script.play:3: wait 30"), HasSubstr("\"never\" line forbids"),
                                         Not(HasSubstr("drawCalls"))));

    // Here the condition holds from the start, so the "never" line itself fails.
    ChildProcess already({ChildProcess::Built("playtest"), WriteScript("never not tappable Intro\ndump")});
    EXPECT_EQ(already.AwaitExit(), 1);
    EXPECT_THAT(already.Output(), HasSubstr("script.play:1: never not tappable Intro"));
}

} // namespace
} // namespace bb
