/*
 * Runs the built playtest program as a child process against a web server inside the test and
 * checks how the game copes with lost downloads. Scripts go in through the child's standard input
 * and answers come back through a named pipe, so a test can change the server's behaviour between
 * two scripts. StartGame must come before Play, and QuitGame must end a run before StartGame can
 * begin another.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "content/source/Folders.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/ContentServer.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Plays the real game, with its real bundles on a web server, one script at a time.
class ContentServerPlayTest : public testing::Test {
protected:
    void StartGame() {
        // A named pipe carries the game's answers back.
        ASSERT_EQ(mkfifo(_answersPath.c_str(), S_IRWXU), 0);
        const std::string command =
            fmt::format("LC_ALL=C '{}' --data-dir '{}' --content {} - > '{}'", (_programs / "playtest").string(),
                        _data.Path(), Server.Url(), _answersPath);
        _game = popen(command.c_str(), "w");
        // Opening a pipe for reading blocks until something opens it for writing, so this has to
        // follow popen, whose shell opens the other end.
        _answers.open(_answersPath);
    }

    // Returns when the script has been played to its end.
    bool Play(const std::string& script) {
        // The dump makes the game answer with a line once the included script is through. If the
        // game dies instead, the pipe ends, getline fails and Play returns false.
        fmt::print(_game, "include \"{}/../tests/play/lib/{}\"\ndump\n", ShippedSourceFolder(), script);
        std::fflush(_game);
        std::string state;
        return static_cast<bool>(std::getline(_answers, state));
    }

    int QuitGame() {
        // Closes the game's input and waits for its exit. The pipe is removed afterwards because
        // mkfifo fails on a path that exists.
        const int status = pclose(_game);
        _answers.close();
        fs::remove(_answersPath);
        return status;
    }

private:
    const fs::path _programs = fs::read_symlink("/proc/self/exe").parent_path();
    const TemporaryFolder _data;
    const std::string _answersPath = _data.Path() + "/answers";
    std::FILE* _game = nullptr;
    std::ifstream _answers;

protected:
    // Declared after _programs because its initialiser reads that path, and members are
    // initialised in the order of declaration.
    ContentServer Server{_programs / "bundles"};
};

TEST_F(ContentServerPlayTest, RetrySucceedsOnceTheServerIsBackAndTheNextStartDownloadsNothing) {
    Server.GoDown();
    StartGame();
    EXPECT_TRUE(Play("server-down.play"));
    Server.ComeBack();
    EXPECT_TRUE(Play("server-back.play"));
    ASSERT_EQ(QuitGame(), 0);
    const int downloads = Server.Requests("main.main.bundle");
    EXPECT_EQ(downloads, 1);

    StartGame();
    EXPECT_TRUE(Play("boot.play"));
    EXPECT_EQ(QuitGame(), 0);
    // Both starts share one data folder and one server, whose count runs on, so an unchanged count
    // means that the second start did not ask for the bundle.
    EXPECT_EQ(Server.Requests("main.main.bundle"), downloads);
}

TEST_F(ContentServerPlayTest, ALevelWhoseDownloadBreaksOffLeadsHomeAndPlaysAtTheSecondTry) {
    Server.Spoil("bramblewood-1.bundle", ContentServer::Fault::Dropped);
    StartGame();
    EXPECT_TRUE(Play("level-download-lost.play"));
    Server.Spoil("bramblewood-1.bundle", ContentServer::Fault::None);
    EXPECT_TRUE(Play("level-download-again.play"));
    EXPECT_EQ(QuitGame(), 0);
}

} // namespace
} // namespace bb
