/*
 * Plays a wobble by sampling curves once a frame and writing the result as the object's local
 * position, rotation or scale. The public calls only fill in options and a fallback target; all of
 * them pass through Begin, which admits the object to the _jiggles set and starts a Wobble routine
 * on the shared Instance. Wobble waits out the delay, calls ApplyPose each frame and takes the
 * object out of the set at the end, so the set is what keeps two wobbles from writing to one
 * object.
 */
#include "character/Jiggler/Jiggler.h"

namespace bb {
namespace {

constexpr int WAKE_ORDER = -99999;

} // namespace

void Jiggler::Describe(Type<Jiggler>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_jigglePositionX", &Jiggler::_jigglePositionX)
        .Field("_jigglePositionY", &Jiggler::_jigglePositionY)
        .Field("_jiggleRotation", &Jiggler::_jiggleRotation)
        .Field("_jiggleScaleX", &Jiggler::_jiggleScaleX)
        .Field("_jiggleScaleY", &Jiggler::_jiggleScaleY);
}

void Jiggler::JiggleTransformPosition(Object* object, bool doX, bool doY, float durationScale) {
    if (!doX && !doY) {
        return;
    }
    // Matters only when a single axis is asked for; with both, the combined target is passed on
    // instead.
    const JiggleTarget oneAxis = doX ? JiggleTarget::TransformPositionX : JiggleTarget::TransformPositionY;
    Begin(object, {.DurationScale = durationScale}, doX && doY ? JiggleTarget::TransformPosition : oneAxis);
}

void Jiggler::JiggleTransformPosition(Object* object, Options options) {
    Begin(object, options, JiggleTarget::TransformPosition);
}

void Jiggler::JiggleTransformRotation(Object* object, float durationScale) {
    JiggleTransformRotation(object, {.DurationScale = durationScale});
}

void Jiggler::JiggleTransformRotation(Object* object, Options options) {
    Begin(object, options, JiggleTarget::TransformRotation);
}

void Jiggler::JiggleTransformScale(Object* object, float durationScale) {
    JiggleTransformScale(object, {.DurationScale = durationScale});
}

void Jiggler::JiggleTransformScale(Object* object, Options options) {
    Begin(object, options, JiggleTarget::TransformScale);
}

void Jiggler::OnWake() {
    // The first one to wake keeps the role; a later one leaves Instance as it is.
    if (!Instance) {
        Instance = this;
    }
}

void Jiggler::OnDisable() {
    // A stopped routine does not reach the erase at the end of Wobble, so the set is emptied here.
    // Otherwise Begin would go on refusing those objects after the component is enabled again.
    StopAllRoutines();
    _jiggles.clear();
}

void Jiggler::Begin(Object* object, Options options, JiggleTarget whenAuto) {
    // The insert comes last, so an object is marked only when every other condition holds. If it
    // fails, the object is already wobbling.
    if (!Instance || !Instance->IsActiveAndEnabled() || !object || !Instance->_jiggles.insert(object).second) {
        return;
    }
    // A target set in the options wins over the one implied by the method called.
    options.Target = options.Target == JiggleTarget::Auto ? whenAuto : options.Target;
    Instance->Start(Instance->Wobble(object, options));
}

Routine Jiggler::Wobble(Ref<Object> object, Options options) {
    if (options.Delay > 0) {
        co_await Seconds(options.Delay);
    }
    float timer = 0;
    // The timer is a fraction of the wobble, not seconds: with a DurationScale of 2, a frame of
    // 0.1 s adds 0.05. A scale of zero or less skips the loop and so never reaches the division.
    // The object is tested again after each wait, as it may be gone by then.
    while (object && options.DurationScale > 0 && timer <= 1) {
        ApplyPose(*object, options, timer);
        timer += Time::Delta() / options.DurationScale;
        co_await NextFrame();
    }
    _jiggles.erase(object);
}

void Jiggler::ApplyPose(Object& object, const Options& options, float time) const {
    const float amplitude = options.AnimationScale;
    const Vec2 offset(options.Offset);
    if (options.Target == JiggleTarget::TransformRotation) {
        object.SetLocalRotation((_jiggleRotation.Evaluate(time) + options.Offset.z) * amplitude);
    } else if (options.Target == JiggleTarget::TransformScale) {
        const Vec2 scale{_jiggleScaleX.Evaluate(time), _jiggleScaleY.Evaluate(time)};
        // The curve counts as a deviation from 1: at an amplitude of 0.5, a curve value of 1.2
        // gives a scale of 1.1 before the offset.
        object.SetLocalScale(1.0f + (scale - 1.0f) * amplitude + offset);
    } else {
        // An axis left out contributes 0, so it is set to the offset's coordinate and does not
        // keep its current one.
        const float x = options.Target == JiggleTarget::TransformPositionY ? 0 : _jigglePositionX.Evaluate(time);
        const float y = options.Target == JiggleTarget::TransformPositionX ? 0 : _jigglePositionY.Evaluate(time);
        object.SetLocalPosition(offset + Vec2{x, y} * amplitude);
    }
}

void JigglerAgent::Describe(Type<JigglerAgent>& type) {
    type.Field("_target", &JigglerAgent::_target)
        .Action("JiggleTransformPosition", &JigglerAgent::JiggleTransformPosition)
        .Action("JiggleTransformPositionX", &JigglerAgent::JiggleTransformPositionX)
        .Action("JiggleTransformPositionY", &JigglerAgent::JiggleTransformPositionY)
        .Action("JiggleTransformRotation", &JigglerAgent::JiggleTransformRotation)
        .Action("JiggleTransformScale", &JigglerAgent::JiggleTransformScale);
}

} // namespace bb
