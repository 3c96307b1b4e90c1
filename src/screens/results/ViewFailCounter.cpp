/*
 * Drives the fail screen that counts free continues with beads and asks for an ad when they run
 * out. Continue either retries at once, where ads are off, or starts a countdown that ends in
 * Retry or in the ad. The ad component answers through OnAdFinished, which retries or offers the
 * button again. The count lives in CheckpointManager, so it outlasts the screen and places the
 * beads at the next opening.
 */
#include "screens/results/ViewFailCounter.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorLoseInfo.h"
#include "character/Checkpoint/CheckpointManager.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Utils/Extensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/results/SendLevelEvent.h"
#include "screens/results/ViewFailCounterAd.h"

namespace bb {
namespace {

constexpr double COUNTDOWN_SECONDS = 2;

ActorState CauseOfLoss() {
    const ActorEffects* effects = ActorController::Instance ? ActorController::Instance->Get<ActorEffects>() : nullptr;
    // Without an actor, effects or recorded cause the plain loss is assumed.
    return effects && effects->CurrentLoseInfo() ? effects->CurrentLoseInfo()->ActorState : ActorState::Lose;
}

} // namespace

void ViewFailCounter::Describe(Type<ViewFailCounter>& type) {
    type.Base<FailScreen>()
        .Field("_disableAds", &ViewFailCounter::_disableAds)
        .Field("_adLaunch", &ViewFailCounter::_adLaunch, Required)
        .Field("_freeContinues", &ViewFailCounter::_freeContinues, Required)
        .Field("_counterGO", &ViewFailCounter::_counterGO)
        .Field("_adLabel", &ViewFailCounter::_adLabel)
        .Field("_continueButton", &ViewFailCounter::_continueButton, Required)
        .Field("_continueRays", &ViewFailCounter::_continueRays)
        .Field("_beads", &ViewFailCounter::_beads)
        .Field("_startPositions", &ViewFailCounter::_startPositions)
        .Field("_endPositions", &ViewFailCounter::_endPositions)
        .Field("_beadDelay", &ViewFailCounter::_beadDelay)
        .Field("_beadDuration", &ViewFailCounter::_beadDuration)
        .Field("_beadAudio", &ViewFailCounter::_beadAudio)
        .Action("Continue", &ViewFailCounter::Continue)
        .Action("Retry", &ViewFailCounter::Retry);
}

void ViewFailCounter::Continue() {
    // Both this and the click blocker stop a second press from counting another continue.
    _continueButton->Interactable = false;
    BlockClicks(true);
    // Without ads there is no countdown and no limit, though Retry still counts.
    if (IsWithoutAds()) {
        Retry();
    } else {
        _continuing = CountAndContinue();
    }
}

void ViewFailCounter::Retry() {
    // The checkpoint is marked for use before the level is replayed.
    CheckpointManager::UseCheckpoint();
    ++CheckpointManager::ContinuesUsed;
    SendLevelEvent("Continue");
    LevelManager::Instance->ReplayLevel();
    FadeCharacter();
}

void ViewFailCounter::OnWake() {
    _adLaunch->OnAdFinished.Add(this, &ViewFailCounter::OnAdFinished);
    // The three lists are read with one index. Emptying the beads on a mismatch turns off the bead
    // display while continues go on working.
    if (_startPositions.size() != _beads.size() || _endPositions.size() != _beads.size()) {
        Log::Error("{}: every bead needs a start and an end.", GetObject().Path());
        _beads.clear();
    }
}

void ViewFailCounter::OnEnable() {
    FailScreen::OnEnable();
    // The index is fixed for this opening, so a count that changes meanwhile does not shift which
    // bead moves.
    _currentIndex = std::max(CheckpointManager::ContinuesUsed, 0);
    _continueButton->Interactable = false;
    // PlaceBeads copies the markers' current positions, so the layout has to be settled first.
    LayoutController::Rebuild(GetObject());
    PlaceBeads();
}

void ViewFailCounter::OnDisable() {
    FailScreen::OnDisable();
    // Otherwise a closed screen could still replay the level or ask for an ad when its countdown
    // ended.
    _continuing.Cancel();
    for (const auto& bead : _beads) {
        Tweens::Kill(bead);
    }
}

void ViewFailCounter::Setup() {
    const bool reached = CheckpointManager::Instance && CheckpointManager::Instance->Save.IsReached;
    Extensions::SetActive(_counterGO, reached && !IsWithoutAds());
    // Only a reached checkpoint makes the button usable; until this point OnEnable has kept it
    // off.
    Offer(reached);
    // The hook affects just the label and the animation. Continue still goes by IsWithoutAds.
    const bool withAds = !OverrideNoAdsCheck.Ask(false) && !IsWithoutAds();
    Extensions::SetActive(_adLabel, withAds && CheckpointManager::ContinuesUsed >= _freeContinues->Value());
    if (withAds) {
        Play(&FailScreenActor::PointAct);
    } else if (CauseOfLoss() == ActorState::DeadSpikes) {
        Play(&FailScreenActor::SpikeAct);
    } else {
        // Any cause other than spikes or a boulder gets the enemy animation.
        Play(CauseOfLoss() == ActorState::DeadBoulder ? &FailScreenActor::BoulderAct : &FailScreenActor::EnemyAct);
    }
}

bool ViewFailCounter::IsWithoutAds() const {
    return _disableAds || GameManager::Settings().AdsDisabled;
}

void ViewFailCounter::Offer(bool offered) const {
    _continueButton->Interactable = offered;
    Extensions::SetActive(_continueRays, offered);
}

void ViewFailCounter::PlaceBeads() const {
    // With an index of 2, beads 0 and 1 lie at their ends and the rest at their starts.
    for (int i = 0; i < std::ssize(_beads); ++i) {
        _beads[i]->SetPosition((i < _currentIndex ? _endPositions : _startPositions)[i]->Position());
    }
}

Task<> ViewFailCounter::CountAndContinue() {
    // Decided before the wait. With three free continues, counts 0, 1 and 2 are free and 3 leads
    // to the ad.
    const bool isFree = CheckpointManager::ContinuesUsed < _freeContinues->Value();
    Offer(false);
    // Once all beads are used there is none left to move, but the countdown still runs.
    if (_currentIndex < std::ssize(_beads)) {
        Tweens::Move(_beads[_currentIndex], _endPositions[_currentIndex]->Position(), _beadDuration)
            .SetEase(Ease::OutBounce)
            .Delay(_beadDelay)
            .OnStart(this, [this] { AudioManagerForSoundGroups::PlaySoundGroupDataFX(_beadAudio); });
    }
    Play(&FailScreenActor::CountdownAct);
    co_await RealSeconds(COUNTDOWN_SECONDS);
    if (isFree) {
        Retry();
    } else {
        // The ad waits for the animation to end, or is asked for at once if the character has
        // none.
        Play(&FailScreenActor::AdAct, [this] { _adLaunch->ShowAd(); });
    }
}

void ViewFailCounter::OnAdFinished(bool success) {
    if (success) {
        // Counting this continue brings it to 0, so the beads start over.
        CheckpointManager::ContinuesUsed = -1;
        Retry();
        return;
    }
    // Undoes what Continue and the countdown switched off, so the player can try again; the count
    // is untouched.
    BlockClicks(false);
    Offer(true);
    Play(&FailScreenActor::PointAct);
}

} // namespace bb
