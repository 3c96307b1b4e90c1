/*
 * Keeps what has been reported apart from what the game sees. Reports wait in two queues until
 * BeginFrame() moves them into the state that the queries read, so the answers hold still for the
 * rest of the frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace bb {
namespace {

struct PointerReport {
    enum class Kind { Press, Move, Release };
    Kind What;
    Vec2 Position;
};

std::deque<PointerReport> pointerQueue;
std::vector<Key> keyQueue;

Vec2 pointerPosition;
bool held = false;
// As `held` stood when the frame began; the difference between the two is a press or a release.
bool heldBefore = false;
std::vector<Key> keysDown;

} // namespace

Vec2 Input::PointerPosition() {
    return pointerPosition;
}

bool Input::PointerWentDown() {
    return held && !heldBefore;
}

bool Input::PointerWentUp() {
    return !held && heldBefore;
}

bool Input::PointerHeld() {
    return held;
}

bool Input::KeyWentDown(Key key) {
    return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

void Input::QueuePress(Vec2 position) {
    pointerQueue.push_back({PointerReport::Kind::Press, position});
}

void Input::QueueMove(Vec2 position) {
    pointerQueue.push_back({PointerReport::Kind::Move, position});
}

void Input::QueueRelease() {
    pointerQueue.push_back({PointerReport::Kind::Release, Vec2{}});
}

void Input::QueueKey(Key key) {
    keyQueue.push_back(key);
}

void Input::BeginFrame() {
    // Last frame's keys are dropped here, so a key counts as down for one frame.
    keysDown = std::exchange(keyQueue, {});
    heldBefore = held;
    // Stops after the report that changes `held`. Of Press, Move, Release, the first frame takes
    // the press and the second the other two. A release while nothing is held changes nothing and
    // does not end the loop.
    while (!pointerQueue.empty() && held == heldBefore) {
        const PointerReport report = pointerQueue.front();
        pointerQueue.pop_front();
        if (report.What == PointerReport::Kind::Release) {
            held = false;
            continue;
        }
        pointerPosition = report.Position;
        held = held || report.What == PointerReport::Kind::Press;
    }
}

} // namespace bb
