/*
 * Runs the selected character's performance on a fail screen and delays the derived screen's Setup
 * until shortly after opening. Play records the actor, animation and follow-up action, then starts
 * Perform, which reads them back a frame later. When the one-shot animation completes, its loop
 * takes over and the action runs. StopActing must come before any new act, because a listener left
 * from the old one would act on the new one's state.
 */
#include "screens/results/FailScreen.h"

#include "character/Actor/ActorInfo.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Utils/Extensions.h"

namespace bb {

void FailScreen::Describe(Type<FailScreen>& type) {
    type.Field("_clickBlocker", &FailScreen::_clickBlocker).Field("_actors", &FailScreen::_actors);
}

void FailScreen::BlockClicks(bool blocked) const {
    Extensions::SetActive(_clickBlocker, blocked);
}

void FailScreen::OnEnable() {
    BlockClicks(false);
    // All characters are emptied and hidden, not just the selected one, since the selection may
    // differ from the last opening; Perform shows the one that acts.
    for (const auto& [character, actor] : _actors) {
        if (actor.Graphic) {
            actor.Graphic->State().SetEmptyAnimation(0, 0);
            actor.Graphic->GetObject().SetActive(false);
        }
    }
    CallAfter(SETUP_DELAY, "Setup", &FailScreen::Setup);
}

void FailScreen::OnDisable() {
    // A screen closed within the set-up delay must not be set up afterwards.
    CancelCall("Setup");
    StopActing();
}

void FailScreen::Play(Role role, std::function<void()> then) {
    StopActing();
    const FailScreenActor* actor = Selected();
    if (actor && (actor->*role)().Animation) {
        const FailScreenActor::Act act = (actor->*role)();
        _currentActor = actor;
        _currentAnimation = act.Animation;
        _currentAction = std::move(then);
        _acting = Perform(act);
    } else if (then) {
        // With no character or no animation the action still runs, so a caller can hang its next
        // step on it.
        then();
    }
}

void FailScreen::FadeCharacter() const {
    if (const FailScreenActor* actor = Selected()) {
        actor->Graphic->State().SetEmptyAnimation(0, FADE_SECONDS);
    }
}

const FailScreenActor* FailScreen::Selected() const {
    // An entry without a graphic counts as no character at all, so callers may use the graphic of
    // any result unchecked.
    const auto found = _actors.find(GameManager::Instance ? GameManager::Instance->SelectedActorInfo() : nullptr);
    return found != _actors.end() && found->second.Graphic ? &found->second : nullptr;
}

Task<> FailScreen::Perform(FailScreenActor::Act act) {
    co_await NextFrame();
    if (!_currentActor || !_currentActor->Graphic || !_currentAnimation) {
        co_return;
    }
    const Ref<SkeletonGraphic> graphic = _currentActor->Graphic;
    graphic->GetObject().SetActive(true);
    graphic->State().SetAnimation(0, _currentAnimation, false);
    // From here on the field holds the loop, which the completion handler below reads.
    _currentAnimation = _currentActor->FollowupAnimation(_currentAnimation);
    graphic->State().OnComplete.Add(this, [this, graphic] {
        // Unsubscribing first keeps later completions from starting the loop over.
        graphic->State().OnComplete.Remove(this);
        graphic->State().SetAnimation(0, _currentAnimation, true);
        // The action is taken out of the field before it is called, so one that calls Play can
        // store its own successor without losing it.
        if (const std::function<void()> action = std::exchange(_currentAction, nullptr)) {
            action();
        }
    });
    co_await RealSeconds(act.Delay);
    AudioManagerForSoundGroups::PlaySoundGroupDataFXSecure(act.Sound);
}

void FailScreen::StopActing() {
    _acting.Cancel();
    for (const auto& [character, actor] : _actors) {
        if (actor.Graphic) {
            actor.Graphic->State().OnComplete.Remove(this);
        }
    }
}

} // namespace bb
