/*
 * Queues pointer and key events and checks what each following BeginFrame makes visible, so that a
 * press and its release between two frames are both seen.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace bb {
namespace {

std::string NextFrame() {
    Input::BeginFrame();
    std::string seen = Input::PointerWentDown() ? "down " : "";
    seen += Input::PointerWentUp() ? "up " : "";
    seen += Input::PointerHeld() ? "held " : "";
    return seen + std::to_string(static_cast<int>(Input::PointerPosition().x));
}

TEST(Input, GesturesQuickerThanAFrameLoseNeitherEndNorPlace) {
    Input::QueueRelease(); // Of a press that went to another window.
    Input::QueuePress({10, 0});
    Input::QueueMove({50, 0});
    Input::QueueRelease();
    Input::QueuePress({70, 0});

    // The release without a press gives no "up". The other four events spread over three frames:
    // the press at 10, the move with its release at 50, the press at 70.
    EXPECT_EQ(NextFrame(), "down held 10");
    EXPECT_EQ(NextFrame(), "up 50");
    EXPECT_EQ(NextFrame(), "down held 70");
    EXPECT_EQ(NextFrame(), "held 70");
}

TEST(Input, AKeyIsDownForOneFrame) {
    Input::QueueKey(Key::W);
    EXPECT_FALSE(Input::KeyWentDown(Key::W));
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyWentDown(Key::W));
    EXPECT_FALSE(Input::KeyWentDown(Key::S));
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyWentDown(Key::W));
}

} // namespace
} // namespace bb
