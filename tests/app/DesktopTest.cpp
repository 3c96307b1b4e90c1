/*
 * Opens real windows on a private X server and drives them with xdotool, the way a user would. The
 * fixture waits for the server's display number and puts it into the environment before a window
 * is opened, so the desktop of whoever runs the tests stays out of it. One test plays the built
 * game from outside, another opens the engine's window in this process and polls it, and the last
 * runs the game with no display at all.
 */
#include <chrono>
#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>

#include "app/ChildProcess.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

using testing::HasSubstr;

// Clears the variables that could lead to a display of the surrounding session. They stay unset
// for the rest of the process, so a test that needs one sets it again.
void ForgetDisplays() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
}

// Real windows, on an X server of the test's own that has no sound card.
class DesktopTest : public testing::Test {
protected:
    void SetUp() override {
        // The server writes the number of its display once it is ready.
        ASSERT_TRUE(_server.AwaitOutput("\n"));
        ForgetDisplays();
        // The output is a number with a line break after it. Going through stoi drops the break,
        // so "99\n" becomes ":99".
        setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.Output()))).c_str(), 1);
        setenv("ALSOFT_DRIVERS", "none", 1);
    }

    // Runs after a failed assertion too, so a window opened in this process does not outlast its
    // test.
    void TearDown() override { Window::Close(); }

    // Commands for xdotool, in which %1 is the game's window.
    static void AsUser(std::vector<std::string> commands) {
        // The search goes first because xdotool runs its commands in a chain and %1 stands for the
        // window found. With --sync it waits until the window is there.
        commands.insert(commands.begin(), {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Brambloks"});
        ChildProcess user(commands);
        EXPECT_EQ(user.AwaitExit(), 0) << user.Output();
    }

    // Gives up after a minute. The condition is asked before each poll and once more for the
    // result with no new frame between, so an event that lasts a single frame, such as a key
    // press, is still there to be returned.
    static bool PollUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            Window::PollEvents();
            Input::BeginFrame();
        }
        return condition();
    }

private:
    // The exec puts Xvfb in the shell's place, so the child process is the server itself. Without
    // -noreset the server would reset when its last client leaves, as each xdotool call does.
    ChildProcess _server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 2>/dev/null"}};
};

TEST_F(DesktopTest, AClickGetsTheGamePastItsIntroAndQuittingSaves) {
    ChildProcess game({ChildProcess::Built("brambloks"), "--data-dir", DataFolder::Path(), "--size", "480x270"});
    ASSERT_TRUE(game.AwaitOutput("Loaded intro scene")) << game.Output();

    // Left alone, the intro waits at its pause for ever.
    AsUser({"mousemove", "--window", "%1", "240", "135", "click", "1"});
    ASSERT_TRUE(game.AwaitOutput("Player Spawned")) << game.Output();

    EXPECT_EQ(game.Stop(), 0) << game.Output();
    // A missing file becomes an empty text, which fails the match instead of throwing.
    EXPECT_THAT(Files::Read(DataFolder::Path("Saves/GM")).value_or(""), HasSubstr("\"StartsCount\":1"));
}

TEST_F(DesktopTest, TheWindowReportsItsSizeItsFocusQuickClicksAndKeys) {
    bool focused = false;
    Window::OnFocusChanged.Add([&](bool now) { focused = now; });
    Screen::SetSize(640, 360);
    ASSERT_TRUE(Window::Open("Brambloks"));

    AsUser({"windowmove", "%1", "50", "50", "windowsize", "%1", "800", "400", "windowfocus", "%1"});
    ASSERT_TRUE(PollUntil([&] { return focused && Screen::Size() == Vec2(800, 400); }));

    // Both halves of the click are waiting by the time the window is asked.
    AsUser({"mousemove", "--window", "%1", "200", "100", "click", "1"});
    ASSERT_TRUE(PollUntil(Input::PointerWentDown));
    // xdotool counts y from the top and the game from the bottom: 400 - 100 = 300.
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 300));
    EXPECT_TRUE(PollUntil(Input::PointerWentUp));

    ChildProcess({"xdotool", "key", "Escape"}).AwaitExit();
    EXPECT_TRUE(PollUntil([] { return Input::KeyWentDown(Key::Escape); }));
}

TEST(NoDisplay, GivesAOneLineErrorAndTouchesNoFile) {
    ForgetDisplays();
    for (const bool inUserSession : {false, true}) {
        // The second round names a runtime folder, as a login session does, but still no display.
        if (inUserSession) {
            setenv("XDG_RUNTIME_DIR", DataFolder::Path().c_str(), 1);
        }
        ChildProcess game({ChildProcess::Built("brambloks"), "--data-dir", DataFolder::Path("data")});
        EXPECT_EQ(game.AwaitExit(), 1);
        EXPECT_EQ(game.Output(), "error: Cannot open a window: no display was found.\n");
        // The folder did not exist before, so even an empty one would show that the game had
        // written something.
        EXPECT_FALSE(Files::Exists(DataFolder::Path("data")));
    }
}

} // namespace
} // namespace bb
