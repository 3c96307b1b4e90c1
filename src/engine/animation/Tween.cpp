/*
 * Lets callers adjust, chain and stop a tween through a handle that does not own it. The handle
 * holds a weak reference to the state and locks it in each call, so once the state is gone the
 * setters and Kill do nothing and IsActive is false. The setters return a copy of the handle, so
 * calls can be chained either way.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"

namespace bb {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) {
        state->Shape = ease;
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    // A curve without keys would leave the value at its start for good.
    if (const auto state = _state.lock(); state && !curve.Keys().empty()) {
        state->Shape = curve;
    }
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto state = _state.lock()) {
        // Negative delays become 0.
        state->Delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween Tween::Loops(int passes, Loop loop) const {
    if (const auto state = _state.lock()) {
        // Any negative count means without end, and 0 counts as one pass.
        state->Passes = passes < 0 ? FOREVER : std::max(passes, 1);
        state->Looping = loop;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto state = _state.lock()) {
        state->Unscaled = true;
    }
    return *this;
}

Tween Tween::After(const Tween& previous) const {
    // If the previous tween is no longer active, no link is made, and one set by an earlier call
    // stays.
    if (const auto state = _state.lock(); state && previous.IsActive()) {
        state->Previous = previous._state.lock();
    }
    return *this;
}

Tween Tween::SetStart(std::function<void()> callback) const {
    if (const auto state = _state.lock()) {
        // Holds a single callback: a second call replaces the first.
        state->OnStart = std::move(callback);
    }
    return *this;
}

Tween Tween::SetComplete(std::function<void()> callback) const {
    if (const auto state = _state.lock()) {
        state->OnComplete = std::move(callback);
    }
    return *this;
}

void Tween::Kill() const {
    // The lock keeps the state alive until Kill returns, even if its last other owner lets go
    // meanwhile.
    if (const auto state = _state.lock()) {
        state->Kill();
    }
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    // A state can outlast its tween's activity, so its existence alone is not enough.
    return state && state->IsActive();
}

} // namespace bb
