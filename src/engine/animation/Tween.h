#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"

namespace bb {

class Curve;
class TweenState;

// How a tween goes on after one pass: from the start again, or back the way it came.
enum class Loop { Restart, Yoyo };

// A handle to a running tween (see Tweens), to set it up or stop it. It may be dropped, copied or kept for any time:
// once the tween has ended, or if it never began, every call does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween Delay(float seconds) const;
    // Counts passes: there and back once is Loops(2, Loop::Yoyo).
    Tween Loops(int passes, Loop loop = Loop::Restart) const;
    // Runs on while game time is slowed or stopped.
    Tween Unscaled() const;
    // Makes a sequence: this tween, and its delay, wait until that one has completed, and are killed with it.
    Tween After(const Tween& previous) const;

    // The handler is a method of the owner or any callable. It is not called once the owner is gone.
    template <class Owner, class Handler>
    Tween OnStart(Owner* owner, Handler handler) const {
        return SetStart(Bind(owner, std::move(handler)));
    }

    template <class Owner, class Handler>
    Tween OnComplete(Owner* owner, Handler handler) const {
        return SetComplete(Bind(owner, std::move(handler)));
    }

    // Stops it where it is, without completing.
    void Kill() const;
    // Waiting or running.
    bool IsActive() const;

private:
    template <class Owner, class Handler>
    static std::function<void()> Bind(Owner* owner, Handler handler) {
        return [owner = Ref<Owner>(owner), handler = std::move(handler)]() mutable {
            if (!owner) {
                return;
            }
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                std::invoke(handler, *owner);
            } else {
                handler();
            }
        };
    }

    Tween SetStart(std::function<void()> callback) const;
    Tween SetComplete(std::function<void()> callback) const;

    std::weak_ptr<TweenState> _state;
};

} // namespace bb
