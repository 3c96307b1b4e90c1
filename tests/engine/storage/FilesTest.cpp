#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

// Stands in for a full disk: no file of this process can grow past the limit while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TEST(Files, WritesIntoNewFoldersAndReadsAnyBytesBack) {
    const std::string path = DataFolder::Path("Saves/deep/GM");
    const std::string bytes = std::string(200'000, '\0') + "end";
    EXPECT_EQ(Files::Read(path), std::nullopt);

    ASSERT_TRUE(Files::Write(path, bytes));
    EXPECT_EQ(Files::Read(path), bytes);
    ASSERT_TRUE(Files::Write(path, "short"));
    ASSERT_TRUE(Files::Append(path, "er"));
    EXPECT_EQ(Files::Read(path), "shorter");

    EXPECT_EQ(Files::Read(DataFolder::Path("Saves")), std::nullopt);
    EXPECT_FALSE(Files::Write(path + "/under-a-file", "x"));
}

// What never ends, or never begins, costs no more than the limit and a moment.
TEST(Files, AReadStopsPastItsLimit) {
    const std::string path = DataFolder::Path("GM");
    ASSERT_TRUE(Files::Write(path, "12345"));
    EXPECT_EQ(Files::Read(path, 5), "12345");
    EXPECT_EQ(Files::Read(path, 4), std::nullopt);
    EXPECT_EQ(Files::Read("/dev/zero", 1 << 20), std::nullopt);
    const std::string pipe = DataFolder::Path("LM");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Files::Read(pipe, 1 << 20), "");
}

// Of every file that a write was replacing when the process was killed, the old one is left, and what was being
// written is gone.
TEST(Files, UnfinishedWritesAreRemovedAndNothingElse) {
    const std::string folder = DataFolder::Path("cleared");
    for (const char* kept : {"leaderboard.json", "Saves/PM", "Saves/PM.damaged", "tmp"}) {
        ASSERT_TRUE(Files::Write(folder + "/" + kept, "kept"));
    }
    for (const char* unfinished : {"leaderboard.json.tmp", "Saves/PM.tmp", "cache/a.bundle.tmp"}) {
        ASSERT_TRUE(Files::Write(folder + "/" + unfinished, "unfinished"));
    }
    std::filesystem::create_directories(folder + "/folder.tmp");
    Files::RemoveUnfinishedWrites(folder);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            left.push_back(std::filesystem::relative(entry.path(), folder).string());
        }
    }
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"Saves/PM", "Saves/PM.damaged", "leaderboard.json", "tmp"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/folder.tmp"));
}

TEST(Files, AFullDiskLeavesTheOldFileWholeAndNothingElse) {
    const std::string path = DataFolder::Path("PM");
    ASSERT_TRUE(Files::Write(path, "old"));
    {
        const FileSizeLimit limit(10);
        EXPECT_FALSE(Files::Write(path, std::string(100, 'n')));
        EXPECT_FALSE(Files::Append(path, std::string(100, 'n')));
    }
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder::Path()), {}), 1);
}

// Saves in the middle of play are written on a thread of their own. What this process reads or writes next sees them,
// in the order they were asked for, and a failed one is logged by the thread that asked, not by that one.
TEST(Files, WritesSoonInTurnAndWhatFollowsWaitsForThem) {
    const Tracked listener;
    std::vector<std::string> errors;
    Log::OnLine.Add(&listener, [&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) {
            errors.push_back(line);
        }
    });
    const std::string path = DataFolder::Path("Saves/PM");
    for (int turn = 0; turn < 40; ++turn) {
        Files::WriteSoon(path, std::to_string(turn));
    }
    EXPECT_EQ(Files::Read(path), "39");
    Files::WriteSoon(path, "older");
    ASSERT_TRUE(Files::Write(path, "newer"));
    EXPECT_EQ(Files::Read(path), "newer");

    // A failure is logged by the call that follows it, on this thread: by the next write asked for, if it has failed
    // by then, or else by FinishWrites.
    Files::WriteSoon(path + "/under-a-file", "x");
    EXPECT_TRUE(errors.empty());
    Files::WriteSoon(DataFolder::Path("Saves/LM"), "after it");
    EXPECT_EQ(Files::Read(DataFolder::Path("Saves/LM")), "after it");
    Files::FinishWrites();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find(path + "/under-a-file"), std::string::npos) << errors[0];
    EXPECT_TRUE(Files::Remove(path));
    EXPECT_FALSE(Files::Exists(path));
}

TEST(Files, AProcessKilledWhileSavingLeavesEveryFileOldOrNew) {
    constexpr int KILLS = 30;
    constexpr unsigned MAX_SPINS = 2'000'000;
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    const std::string paths[] = {DataFolder::Path("Saves/GM"), DataFolder::Path("Saves/LM")};
    for (const std::string& path : paths) {
        ASSERT_TRUE(Files::Write(path, versions[0]));
    }

    std::minstd_rand random(1);
    for (int round = 0; round < KILLS; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(started[1]);
            int turn = round;
            while (Files::Write(paths[turn % 2], versions[turn / 2 % 2])) {
                ++turn;
            }
            _exit(1);
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        for (volatile unsigned spins = random() % MAX_SPINS; spins > 0;) {
            spins = spins - 1;
        }
        kill(saver, SIGKILL);

        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "what an earlier kill left behind made a write fail";
        for (const std::string& path : paths) {
            const std::optional<std::string> found = Files::Read(path);
            ASSERT_TRUE(found == versions[0] || found == versions[1]) << path << " in round " << round;
        }
    }
}

} // namespace
} // namespace bb
