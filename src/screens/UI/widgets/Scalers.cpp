/*
 * Drives scale tweens on objects. SequentialScaler sets its objects to the small scale on the
 * first frame; ScaleUP and ScaleDown then send the list, forwards or reversed, through
 * ScaleInTurn, which staggers the starts. SimpleScalerRT chains two tweens, out to a target and
 * back.
 */
#include "screens/UI/widgets/Scalers.h"

#include "engine/animation/Tweens.h"

namespace bb {

void SequentialScaler::Describe(Type<SequentialScaler>& type) {
    type.Field("_autoStart", &SequentialScaler::_autoStart)
        .Field("_transforms", &SequentialScaler::_transforms)
        .Field("_easeUp", &SequentialScaler::_easeUp)
        .Field("_easeDown", &SequentialScaler::_easeDown)
        .Field("_scaleUP", &SequentialScaler::_scaleUP)
        .Field("_scaleDown", &SequentialScaler::_scaleDown)
        .Field("_interval", &SequentialScaler::_interval)
        .Field("_duration", &SequentialScaler::_duration)
        .Action("ScaleUP", &SequentialScaler::ScaleUP)
        .Action("ScaleDown", &SequentialScaler::ScaleDown)
        .Action("Kill", &SequentialScaler::Kill);
}

void SequentialScaler::Kill() const {
    for (const Object* object : _transforms) {
        Tweens::Kill(object);
    }
}

void SequentialScaler::OnFirstFrame() {
    for (Object* object : _transforms) {
        if (object) {
            object->SetLocalScale(Vec2(_scaleDown));
        }
    }
    if (_autoStart) {
        ScaleUP();
    }
}

void SequentialScaler::ScaleInTurn(const std::vector<Ref<Object>>& objects, float scale, Ease ease) const {
    // Growing and shrinking share the same objects, so tweens of the other direction must end
    // before new ones start.
    Kill();
    float delay = 0;
    for (Object* object : objects) {
        // Empty and inactive entries take no turn: with an interval of 0.2 and the second of three
        // objects inactive, the others start at 0 and 0.2.
        if (object && object->IsActiveSelf()) {
            Tweens::Scale(object, scale, _duration).SetEase(ease).Delay(delay);
            delay += _interval;
        }
    }
}

void SimpleScalerRT::Describe(Type<SimpleScalerRT>& type) {
    type.Field("_targetTransform", &SimpleScalerRT::_targetTransform, Required)
        .Field("_targetScale", &SimpleScalerRT::_targetScale)
        .Field("_duration", &SimpleScalerRT::_duration)
        .Action("DoScale", &SimpleScalerRT::DoScale);
}

void SimpleScalerRT::DoScale() const {
    Tweens::Kill(_targetTransform);
    const Tween there = Tweens::Scale(_targetTransform, _targetScale, _duration);
    // Starts once the first tween has finished, so the whole move lasts twice _duration.
    Tweens::Scale(_targetTransform, 1, _duration).After(there);
}

} // namespace bb
