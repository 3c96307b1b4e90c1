#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"

namespace bb {

class Object;

// Changes values over time:
//
//   Tweens::Scale(icon, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Reward::Arrive);
//   Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.2f).Delay(1);
//
// A tween belongs to its target, the first argument, and ends without a callback when that is gone; an absent target
// gives a handle that does nothing. It first moves in the next frame, and reads its start value after its delay.
class Tweens {
public:
    // Given how far along the tween is, after easing.
    using Step = std::function<void(float)>;
    // Called once, when the delay is over.
    using Begin = std::function<Step()>;

    // An object's place in the world.
    static Tween Move(Object* object, Vec2 to, float seconds);
    static Tween MoveX(Object* object, float to, float seconds);
    static Tween MoveY(Object* object, float to, float seconds);

    // Its place, size and angle in its parent.
    static Tween LocalMove(Object* object, Vec2 to, float seconds);
    static Tween LocalMoveX(Object* object, float to, float seconds);
    static Tween LocalMoveY(Object* object, float to, float seconds);
    static Tween Scale(Object* object, Vec2 to, float seconds);
    static Tween Scale(Object* object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
    // The short way round.
    static Tween Rotate(Object* object, float toDegrees, float seconds);

    // A knock that dies away and ends where it began. `vibrato` is the swings a second, and `elasticity` how far
    // (0 to 1) they go past the start.
    static Tween PunchScale(Object* object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Object* object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

    // A float, int, Vec2 or Color of a target (a pointer or a Ref). `get` and `set` are its methods, or callables
    // that take it first.
    template <class Target, class Get, class Set,
              class Value = std::remove_cvref_t<std::invoke_result_t<Get, decltype(*std::declval<Target>())>>>
    static Tween To(const Target& target, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
        const Ref subject(target);
        return Custom(subject, seconds, [=]() -> Step {
            const Value from = std::invoke(get, *subject);
            return [=](float progress) { std::invoke(set, *subject, Blend(from, to, progress)); };
        });
    }

    // The same for a field.
    template <class Target, class Owner, class Value>
    static Tween To(const Target& target, Value Owner::* field, std::type_identity_t<Value> to, float seconds) {
        return To(target, field, [field](Owner& owner, const Value& value) { owner.*field = value; }, to, seconds);
    }

    // Hands `set` a value that runs between two given ends.
    template <class T, class Set>
    static Tween Value(const Tracked* target, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Custom(target, seconds,
                      [=]() -> Step { return [=](float progress) { set(Blend(from, to, progress)); }; });
    }

    // Changes nothing: a gap in a sequence, or a callback on the tweens' clock.
    static Tween Interval(const Tracked* target, float seconds);
    static Tween Custom(const Tracked* target, float seconds, Begin begin);

    // Only the tweens of that very target: an object's do not include its components'.
    static void Kill(const Tracked* target);
    static bool IsTweening(const Tracked* target);

    // Speeds up or slows down every tween, unscaled ones too.
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Forgets all tweens and adds their step to the frame loop.
    static void Install();

private:
    template <class T>
    static T Blend(const T& from, const T& to, float progress) {
        if (progress == 1) {
            return to;
        }
        if constexpr (std::is_integral_v<T>) {
            return RoundToInt(LerpUnclamped<double>(from, to, progress));
        } else {
            return LerpUnclamped(from, to, progress);
        }
    }
};

} // namespace bb
