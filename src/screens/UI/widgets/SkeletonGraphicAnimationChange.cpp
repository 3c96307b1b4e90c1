/*
 * Plays chosen animations over a skeleton's idle one and then returns to it. OnWake remembers the
 * animation on track 0. A request or the random timer picks a record, PlayAtStart starts it and
 * books ChangeBackAnimation for its end, and that closes the record, restores the idle animation
 * unless the end is held, and may book the next random call. The record being played is held in
 * _playingAnimation.
 */
#include "screens/UI/widgets/SkeletonGraphicAnimationChange.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Random.h"

namespace bb {
namespace {

constexpr std::string_view RANDOM_CALL = "TriggerRandomAnimation";
constexpr std::string_view CHANGE_BACK_CALL = "ChangeBackAnimation";

} // namespace

void SkeletonGraphicAnimationChange::Describe(Type<SkeletonGraphicAnimationChange>& type) {
    using Self = SkeletonGraphicAnimationChange;
    type.Field("_graphic", &Self::_graphic, Required)
        .Field("_resetOnEnable", &Self::_resetOnEnable)
        .Field("_holdAnimationAtEnd", &Self::_holdAnimationAtEnd)
        .Field("_animations", &Self::_animations)
        .Field("_randomAnimations", &Self::_randomAnimations)
        .Field("_randomCooldown", &Self::_randomCooldown)
        .Action("ChangeAnimation", &Self::ChangeAnimation)
        .Action("TriggerRandomAnimation", &Self::TriggerRandomAnimation)
        .Action("SetInitialAnimation", &Self::SetInitialAnimation)
        .Action("ChangeBackAnimation", &Self::ChangeBackAnimation);
}

void SkeletonGraphicAnimationChange::ChangeAnimation() {
    // The component must be active, no record may be playing, and the graphic must show the
    // animation remembered on waking. Otherwise the request is dropped, not queued.
    if (!IsActiveAndEnabled() || _playingAnimation || !_graphic ||
        _graphic->State().CurrentName() != _initialAnimation) {
        return;
    }
    // A random call already booked would break into the animation about to play.
    CancelCall(RANDOM_CALL);
    for (const ActorStateStruct& record : _randomAnimations) {
        if (record.IsPlayingAnimation(_initialAnimation)) {
            record.StopAll();
        }
    }
    PlayOneOf(_animations);
}

void SkeletonGraphicAnimationChange::TriggerRandomAnimation() {
    CancelCall(RANDOM_CALL);
    PlayOneOf(_randomAnimations);
}

void SkeletonGraphicAnimationChange::SetInitialAnimation() {
    if (!_holdAnimationAtEnd && _graphic && !_initialAnimation.empty()) {
        _graphic->State().SetAnimation(0, _initialAnimation, _initialLoop);
    }
    // Stands apart from the test above, so random calls go on even when the end pose is held.
    if (IsEnabled() && _randomCooldown.x != 0 && _randomCooldown.y != 0) {
        CallAfter(Random::Range(_randomCooldown.x, _randomCooldown.y), RANDOM_CALL,
                  &SkeletonGraphicAnimationChange::TriggerRandomAnimation);
    }
}

void SkeletonGraphicAnimationChange::PlayAtStart(ActorStateStruct* record) {
    if (!_graphic) {
        return;
    }
    _graphic->Freeze = false;
    if (record) {
        _playingAnimation = record;
        record->PlayAtStart(_graphic, &GetObject());
        CallAfter(record->Animation.Duration(), CHANGE_BACK_CALL, &SkeletonGraphicAnimationChange::ChangeBackAnimation);
    }
}

void SkeletonGraphicAnimationChange::PlayAtEnd() {
    // The field is cleared before anything else runs, so a second call finds null and does
    // nothing.
    if (ActorStateStruct* record = std::exchange(_playingAnimation, nullptr)) {
        record->PlayAtEnd(&GetObject());
        SetInitialAnimation();
    }
}

void SkeletonGraphicAnimationChange::ChangeBackAnimation() {
    // When an action calls this early, the booked call is still waiting and could end a later
    // record too soon.
    CancelCall(CHANGE_BACK_CALL);
    PlayAtEnd();
}

void SkeletonGraphicAnimationChange::OnWake() {
    if (const TrackEntry* entry = _graphic ? _graphic->State().Current(0) : nullptr) {
        _initialAnimation = entry->AnimationName();
        _initialLoop = entry->Loop;
    }
}

void SkeletonGraphicAnimationChange::OnEnable() {
    if (_resetOnEnable) {
        SetInitialAnimation();
    }
}

void SkeletonGraphicAnimationChange::OnDisable() {
    CancelAllCalls();
    _playingAnimation = nullptr;
}

void SkeletonGraphicAnimationChange::PlayOneOf(std::vector<ActorStateStruct>& records) {
    if (!records.empty()) {
        // The pointer goes into the vector itself, so the vector must not be resized while its
        // record plays.
        PlayAtStart(&records[Random::Range(0, static_cast<int>(records.size()))]);
    }
}

} // namespace bb
