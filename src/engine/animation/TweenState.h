#pragma once

#include <cstdint>
#include <variant>

#include "engine/animation/Curve.h"
#include "engine/animation/Tweens.h"

namespace bb {

// One tween's settings and clock. Only Tween and Tweens see it.
class TweenState {
public:
    TweenState(const Tracked* target, float seconds, Tweens::Begin begin);

    bool IsActive() const { return _status == Status::Active && _target; }
    bool Targets(const Tracked* target) const { return _target.Get() == target; }
    void Kill();
    // Moves on by this frame's time, multiplied by `speed`.
    void Advance(float speed);

    std::variant<Ease, Curve> Shape = Ease::OutQuad;
    float Delay = 0;
    int Passes = 1;
    Loop Looping = Loop::Restart;
    bool Unscaled = false;
    std::shared_ptr<TweenState> Previous;
    std::function<void()> OnStart;
    std::function<void()> OnComplete;

private:
    enum class Status { Active, Completed, Killed };

    // The seconds that count for this tween in this frame; none while it waits for its turn.
    std::optional<double> TakeTime(float speed);
    bool Start();
    void Show(double pass, double fraction) const;

    Ref<const Tracked> _target;
    double _seconds;
    Tweens::Begin _begin;
    Tweens::Step _step;
    std::uint64_t _createdInFrame;
    double _elapsed = 0;
    // By how much its last frame overshot the end: the next of a sequence starts that far in.
    double _overshoot = 0;
    Status _status = Status::Active;
};

} // namespace bb
