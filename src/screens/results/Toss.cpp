/*
 * Throws a picture at a target with parallel tweens for spin, x, y, fade and shrink, all starting
 * from the same delay.
 */
#include "screens/results/Toss.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace bb {
namespace {

constexpr float LANDING_SECONDS = 0.1f;
constexpr float LANDED_SCALE = 0.3f;

} // namespace

Tween Toss::Throw(Graphic& picture, const Object& target, float delay, std::function<void()> onLeave) const {
    Object* object = &picture.GetObject();
    // The tweens move the picture in its parent's space, so the target is converted once; a target
    // that moves later is not followed.
    const Vec2 to = object->Parent()->ToLocal(target.Position());
    const float turned = object->LocalRotation() - static_cast<float>(Random::Range(180, 360));
    Tweens::To(object, &Object::LocalRotation, &Object::SetLocalRotation, turned, Duration)
        .Delay(delay)
        .OnStart(object, std::move(onLeave));
    Tweens::LocalMoveX(object, to.x, Duration).SetEase(Horizontal).Delay(delay);
    Tweens::LocalMoveY(object, to.y, Duration).SetEase(Vertical).Delay(delay);
    // Fade and shrink fill the end of the flight: a delay of 0.2 and a duration of 0.6 start them
    // at 0.7, to finish at 0.8.
    const float landing = delay + Duration - LANDING_SECONDS;
    TweenAlpha(&picture, 0, LANDING_SECONDS).Delay(landing);
    return Tweens::Scale(object, LANDED_SCALE, LANDING_SECONDS).Delay(landing);
}

void Toss::Stop(Graphic& picture) {
    // The fade is keyed to the picture and the other tweens to its object, so both are killed.
    Tweens::Kill(&picture);
    Tweens::Kill(&picture.GetObject());
}

} // namespace bb
