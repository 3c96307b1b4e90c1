/*
 * Changes a skeleton's animation and effects on contact with the character or by a designer
 * action, and later changes them back. ChangeAnimation starts the effect; ChangeBackAnimation
 * follows from a timer or from leaving the trigger, as _changeBackEvent says, or from an action.
 * When _undisruptable is set, the ActorEffects found above the skeleton stay disabled between the
 * two.
 */
#include "character/Objects/ObjectAnimationChange.h"

#include "character/Actor/ActorEffects.h"
#include "engine/audio/SoundGroup.h"

namespace bb {
namespace {

// Names the pending timer, so that either direction can cancel it.
constexpr const char* CHANGE_BACK = "ChangeBackAnimation";

} // namespace

void ObjectAnimationChange::Describe(Type<ObjectAnimationChange>& type) {
    using Self = ObjectAnimationChange;
    type.Base<ObstacleBase>()
        .Field("_skeleton", &Self::_skeleton)
        .Field("_effect", &Self::_effect)
        .Field("_undisruptable", &Self::_undisruptable)
        .Field("_changeBackEvent", &Self::_changeBackEvent)
        .Field("_exitAnimation", &Self::_exitAnimation)
        .Field("_exitLoop", &Self::_exitLoop)
        .Action(
            "ChangeAnimation", +[](Self& self) { self.ChangeAnimation(); })
        .Action("ChangeAnimation", &Self::ChangeAnimation)
        .Action("ChangeBackAnimation", &Self::ChangeBackAnimation)
        .Action("SetAudioStart", &Self::SetAudioStart)
        .Action("SetAudioEnd", &Self::SetAudioEnd)
        .Action("SetAnimationLoop", &Self::SetAnimationLoop)
        .Action("SetExitAnimation", &Self::SetExitAnimation)
        .Action("SetChangeBackEvent", &Self::SetChangeBackEvent);
}

void ObjectAnimationChange::ChangeAnimation(const AnimationRef& animation) {
    // An empty reference replays the current animation; a given one also stays for later calls.
    if (animation) {
        _effect.Animation = animation;
    }
    _effect.PlayAtStart(_skeleton.Get(), &GetObject());
    if (_effect.Animation && _changeBackEvent == ChangeBackEvent::AnimationEnd) {
        // A repeated call restarts the wait: with a 2 second animation, calls at 0 and 1 change
        // back at 3.
        CancelCall(CHANGE_BACK);
        CallAfter(_effect.Animation.Duration(), CHANGE_BACK, &ObjectAnimationChange::ChangeBackAnimation);
    }
    if (_undisruptable) {
        SetActorEffects(false, _skeleton);
    }
}

void ObjectAnimationChange::ChangeBackAnimation() {
    // When an action changes back early, the timer must not do it a second time.
    CancelCall(CHANGE_BACK);
    _effect.PlayAtEnd(&GetObject());
    if (_skeleton) {
        _skeleton->State().SetAnimation(0, _exitAnimation, _exitLoop);
    }
    _effect.PlayAudioEnd(&GetObject());
    if (_undisruptable) {
        SetActorEffects(true, _skeleton);
    }
}

void ObjectAnimationChange::SetActorEffects(bool enabled, const SkeletonAnimation* skeleton) {
    // Looks upwards from the skeleton's object, and does nothing without a skeleton or when no
    // ActorEffects is found.
    if (auto* effects = skeleton ? skeleton->GetObject().GetInParents<ActorEffects>() : nullptr) {
        effects->SetEnabled(enabled);
    }
}

void ObjectAnimationChange::OnTriggerEnter(Collider& other) {
    if (CheckForActor(other)) {
        ChangeAnimation();
    }
}

void ObjectAnimationChange::OnTriggerExit(Collider& other) {
    // In the other modes, leaving the trigger changes nothing.
    if (_changeBackEvent == ChangeBackEvent::ExitTrigger && CheckForActor(other)) {
        ChangeBackAnimation();
    }
}

} // namespace bb
