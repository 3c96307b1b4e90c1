/*
 * Builds the tweens that move, scale, turn and punch an object. Plain moves and scaling hand a
 * getter and a setter of Object to Tweens::To, and single-axis moves wrap that pair so that only
 * one number is animated. Rotations and punches use Tweens::Custom instead: its callback reads the
 * starting state and returns the step that turns progress into a new value.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace bb {
namespace {

using Getter = Vec2 (Object::*)() const;
using Setter = void (Object::*)(Vec2);

constexpr int X_AXIS = 0;
constexpr int Y_AXIS = 1;
constexpr float FULL_TURN = 360;

// Leaves the other axis free for whatever else moves the object.
Tween MoveAlong(Object* object, Getter get, Setter set, int axis, float to, float seconds) {
    const auto read = [=](const Object& target) { return (target.*get)()[axis]; };
    const auto write = [=](Object& target, float value) {
        // The position is read afresh at each write. One kept from the start would undo what
        // another tween has done to the other axis since.
        Vec2 position = (target.*get)();
        position[axis] = value;
        (target.*set)(position);
    };
    return Tweens::To(object, read, write, to, seconds);
}

// The share of a punch that shows: ever smaller swings, and nothing at either end.
float Knock(float progress, float seconds, int vibrato, float elasticity) {
    // A swing is half a sine wave, and there is at least one. Vibrato 10 over 0.35 seconds gives
    // 3.5, rounded down to 3.
    const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * seconds));
    const float swing = progress * swings;
    // Swings alternate in direction and shrink in equal steps: with three of them, the peaks are
    // 1, -2/3 and 1/3.
    const float share = progress >= 1 ? 0 : std::sin(swing * PI) * (1 - std::floor(swing) / swings);
    // Elasticity scales only the swings against the punch: at 0 the object never goes past its
    // rest on that side, at 1 they keep their full size.
    return share < 0 ? share * Clamp01(elasticity) : share;
}

// Works for any T that can be added and scaled by a float: Vec2 for a scale, float for an angle.
template <class T>
Tween Punch(Object* object, T (Object::*get)() const, void (Object::*set)(T), T punch, float seconds, int vibrato,
            float elasticity) {
    return Tweens::Custom(object, seconds,
                          [=]() -> Tweens::Step {
                              // Read when the callback runs, not when the tween is built. The
                              // steps add to this fixed value, so the swings do not pile up.
                              const T rest = (object->*get)();
                              return [=](float progress) {
                                  (object->*set)(rest + punch * Knock(progress, seconds, vibrato, elasticity));
                              };
                          })
        .SetEase(Ease::Linear);
}

} // namespace

Tween Tweens::Move(Object* object, Vec2 to, float seconds) {
    // Sets both axes at each step, unlike MoveX and MoveY, so it clashes with a tween on either
    // axis.
    return To(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tweens::MoveX(Object* object, float to, float seconds) {
    return MoveAlong(object, &Object::Position, &Object::SetPosition, X_AXIS, to, seconds);
}

Tween Tweens::MoveY(Object* object, float to, float seconds) {
    return MoveAlong(object, &Object::Position, &Object::SetPosition, Y_AXIS, to, seconds);
}

Tween Tweens::LocalMove(Object* object, Vec2 to, float seconds) {
    return To(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tweens::LocalMoveX(Object* object, float to, float seconds) {
    return MoveAlong(object, &Object::LocalPosition, &Object::SetLocalPosition, X_AXIS, to, seconds);
}

Tween Tweens::LocalMoveY(Object* object, float to, float seconds) {
    return MoveAlong(object, &Object::LocalPosition, &Object::SetLocalPosition, Y_AXIS, to, seconds);
}

Tween Tweens::Scale(Object* object, Vec2 to, float seconds) {
    return To(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Tweens::Rotate(Object* object, float toDegrees, float seconds) {
    return Custom(object, seconds, [=]() -> Step {
        // The shortest way round, at most 180 degrees. From 350 to 10 the difference is -340,
        // which becomes 20. A full turn, as from 0 to 360, becomes 0 and shows no movement.
        const float turn = std::remainder(toDegrees - object->LocalRotation(), FULL_TURN);
        // Counts back from the goal, so progress 1 lands on exactly toDegrees. In the example
        // above it runs from -10, the same direction as 350, up to 10.
        return [=](float progress) { object->SetLocalRotation(toDegrees - turn * (1 - progress)); };
    });
}

Tween Tweens::PunchScale(Object* object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // The punch is added to the scale, not multiplied. A scale of 1 punched by 0.2, with three
    // swings and elasticity 1, peaks at 1.2, about 0.87 and about 1.07.
    return Punch(object, &Object::LocalScale, &Object::SetLocalScale, punch, seconds, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Object* object, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(object, &Object::LocalRotation, &Object::SetLocalRotation, degrees, seconds, vibrato, elasticity);
}

} // namespace bb
