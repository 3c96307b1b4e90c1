/*
 * Keeps the list of tweens and moves it on through the step that Install adds to the frame loop.
 * The list and the time scale are shared by the whole program. Ended tweens are taken out after
 * the loop, so handlers may add or kill tweens while it runs.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/animation/TweenState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Guard.h"

namespace bb {
namespace {

// In order of creation, so that of two tweens on one value the later wins.
std::vector<std::shared_ptr<TweenState>> running;
float timeScale = 1;

void AdvanceAll() {
    // Read once, so that a handler that changes the scale affects the next pass and not a part of
    // this one.
    const float speed = timeScale;
    // By index, because callbacks add tweens.
    for (std::size_t i = 0; i < running.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A tween added by a handler may move the vector's storage, but not the state that the
        // pointer owns, so this reference holds.
        TweenState& tween = *running[i];
        try {
            tween.Advance(speed);
        } catch (...) {
            LogCurrentException(nullptr);
            tween.Kill();
        }
    }
    std::erase_if(running, [](const auto& tween) { return !tween->IsActive(); });
}

} // namespace

Tween Tweens::Custom(const Tracked* target, float seconds, Begin begin) {
    if (!target) {
        return {};
    }
    return Tween(running.emplace_back(std::make_shared<TweenState>(target, seconds, std::move(begin))));
}

Tween Tweens::Interval(const Tracked* target, float seconds) {
    return Custom(target, seconds, []() -> Step { return [](float) {}; });
}

void Tweens::Kill(const Tracked* target) {
    for (const auto& tween : running) {
        if (tween->Targets(target)) {
            tween->Kill();
        }
    }
}

bool Tweens::IsTweening(const Tracked* target) {
    return std::ranges::any_of(running, [&](const auto& tween) { return tween->IsActive() && tween->Targets(target); });
}

float Tweens::TimeScale() {
    return timeScale;
}

void Tweens::SetTimeScale(float scale) {
    // A negative scale or NaN stops the tweens.
    timeScale = scale > 0 ? scale : 0;
}

void Tweens::Install() {
    running.clear();
    timeScale = 1;
    FrameLoop::Add(Phase::Tweens, "Advance tweens", AdvanceAll);
}

} // namespace bb
