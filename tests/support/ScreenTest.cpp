/*
 * Plays a finger on the screen by queueing one input event at a time and running a frame after it,
 * so that a press, each move and the release are handled in separate frames. Tap looks up a
 * target's point by name or caption and, like TapAt, ends in a Drag without moves.
 */
#include "support/ScreenTest.h"

#include "engine/input/Input.h"
#include "engine/ui/UiQueries.h"

namespace bb {
namespace {

std::optional<Vec2> PointOf(std::string_view nameOrCaption) {
    // The first match wins when several targets share a caption.
    for (const TapTarget& target : UiQueries::Tappable()) {
        if (target.Name == nameOrCaption || target.Caption == nameOrCaption) {
            return target.Point;
        }
    }
    return std::nullopt;
}

} // namespace

void ScreenTest::LoadOnCanvas(const std::string& objects) {
    // `objects` is a whole YAML list, with its brackets.
    Load("[{name: Canvas, Canvas: {}, children: " + objects + "}]");
    Frame();
}

bool ScreenTest::Tap(std::string_view nameOrCaption) {
    const std::optional<Vec2> point = PointOf(nameOrCaption);
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

void ScreenTest::TapAt(Vec2 pixel) {
    // With 0 frames there is just a press and a release, two frames in all, and the division in
    // Drag is not reached.
    Drag(pixel, pixel, 0);
}

void ScreenTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::QueuePress(from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
        Input::QueueMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    Input::QueueRelease();
    Frame();
}

void ScreenTest::PressBack() {
    Input::QueueKey(Key::Escape);
    Frame();
}

bool ScreenTest::CanTap(std::string_view nameOrCaption) {
    return PointOf(nameOrCaption).has_value();
}

bool ScreenTest::Reads(std::string_view text) {
    const std::vector<std::string> texts = UiQueries::VisibleTexts();
    // Matches a whole text, not a part of one.
    return std::ranges::find(texts, text) != texts.end();
}

} // namespace bb
