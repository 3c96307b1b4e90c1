#include "playtest/Player.h"

#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/content/ContentOptions.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoad.h"

namespace bb {
namespace {

// A server answers in real time, so the virtual clock must not race too far ahead of it.
constexpr std::chrono::milliseconds PAUSE_FOR_SERVER{2};
// Long enough for any scene to be built in one step.
constexpr double WHOLE_SCENE_SECONDS = 3600;

} // namespace

Player::Player(const PlaytestOptions& options)
    : Dice(options.Seed), _framesPerSecond(options.Fps), _downloads(IsUrl(options.Game.Content)) {
    Log::OnLine.Add(this, [this](LogLevel, const std::string& line) { _log.push_back(line); });
    // On the virtual clock a scene is built in the step that starts it: were its build spread over frames by the
    // wall clock, the speed of the machine would decide the frame it wakes in, and a run would not repeat.
    if (!options.Window) {
        SceneLoad::StepSeconds = SceneLoad::FrameSeconds = WHOLE_SCENE_SECONDS;
    }
    _game.emplace(options.Game);
    if (options.Window) {
        AudioDevice::Open();
        _window.emplace(Engine());
    }
}

void Player::Frame() {
    const double seconds = 1.0 / _framesPerSecond;
    if (_window) {
        _window->WaitForFrame(_framesPerSecond);
        _window->Frame(seconds);
    } else {
        if (_downloads) {
            std::this_thread::sleep_for(PAUSE_FOR_SERVER);
        }
        Engine().Frame(seconds);
    }
    if (std::ranges::any_of(_forbidden, [](const auto& condition) { return condition(); })) {
        throw PlayFailure("what a \"never\" line forbids came to hold");
    }
}

void Player::Forbid(std::function<bool()> condition) {
    _forbidden.push_back(std::move(condition));
}

void Player::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (int left = RoundToInt(seconds * _framesPerSecond); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Player::TapAt(Vec2 pixel) {
    Input::QueuePress(pixel);
    Frame();
    Input::QueueRelease();
    Frame();
}

void Player::Swipe(Vec2 direction) {
    const Vec2 start = Screen::Size() * 0.5f;
    const Vec2 half = direction * Screen::Size() * 0.15f;
    Input::QueuePress(start);
    Frame();
    Input::QueueMove(start + half);
    Frame();
    Input::QueueMove(start + half * 2.0f);
    Frame();
    Input::QueueRelease();
    Frame();
}

bool Player::HasLogged(const std::string& text) const {
    return std::ranges::any_of(_log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace bb
