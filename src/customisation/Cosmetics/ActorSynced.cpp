/*
 * Keeps a displayed character in step with the selected one. A selection event leads to
 * ChangeActor, which records the character and hands it to the cosmetics component a moment later,
 * and then to a wobble; an outfit event leads to the wobble alone. LiveUpdate gates both
 * reactions, while direct calls to ChangeActor and DoChangeEffect work without it.
 */
#include "customisation/Cosmetics/ActorSynced.h"

#include "character/Actor/ActorInfo.h"
#include "character/Jiggler/Jiggler.h"
#include "customisation/Cosmetics/ActorCosmetics.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "foundation/Game/GameManager.h"

namespace bb {
namespace {

constexpr double CHANGE_DELAY = 0.01;
constexpr double LEAST_TIME_BETWEEN_WOBBLES = 0.1;
constexpr float WOBBLE_DURATION_SCALE = 0.4f;
constexpr float WOBBLE_ANIMATION_SCALE = 0.5f;

} // namespace

void ActorSynced::Describe(Type<ActorSynced>& type) {
    type.Field("LiveUpdate", &ActorSynced::LiveUpdate)
        .Field("ActorInfo", &ActorSynced::ActorInfo)
        .Field("_ignoreFirst", &ActorSynced::_ignoreFirst)
        .Field("_selectedActorAtStart", &ActorSynced::_selectedActorAtStart)
        .Field("_cosmetics", &ActorSynced::_cosmetics, Required)
        .Action("ChangeActor", &ActorSynced::ChangeActor)
        .Action("DoChangeEffect", &ActorSynced::DoChangeEffect);
}

void ActorSynced::ChangeActor(bb::ActorInfo* character) {
    if (character) {
        ActorInfo = character;
        ShowSoon(character);
    }
}

void ActorSynced::DoChangeEffect() {
    // Wobbles that come too close together are dropped, not queued: after one at 5.00, a call at
    // 5.06 does nothing and one at 5.12 wobbles again.
    if (Time::Now() - _lastChangeEvent >= LEAST_TIME_BETWEEN_WOBBLES) {
        _lastChangeEvent = Time::Now();
        Jiggler::JiggleTransformScale(&GetObject(), _jigglerOptions);
    }
}

void ActorSynced::OnWake() {
    _first = _ignoreFirst;
    _jigglerOptions = {.DurationScale = WOBBLE_DURATION_SCALE, .AnimationScale = WOBBLE_ANIMATION_SCALE};
    GameManager::OnActorSelectionChanged.Add(this, &ActorSynced::OnSelectionChanged);
    CosmeticsManager::OnCosmeticsChanged.Add(this, [this] {
        if (LiveUpdate) {
            DoChangeEffect();
        }
    });
}

void ActorSynced::OnEnable() {
    if (const GameManager* game = GameManager::Instance) {
        // The current selection is fetched here instead of waiting for the next event, and shown
        // with a wobble like any other change.
        if (!_first) {
            OnSelectionChanged(game->SelectedActorIndex());
        } else if (_selectedActorAtStart) {
            // Only the field is filled: nothing reaches the cosmetics component and no wobble
            // plays.
            ActorInfo = game->SelectedActorInfo();
        }
    }
    // Cleared even when there is no game manager, so the next enabling does look at the selection.
    _first = false;
}

void ActorSynced::OnSelectionChanged(int index) {
    if (LiveUpdate && CosmeticsManager::Instance) {
        ChangeActor(CosmeticsManager::Instance->ActorInfos->At(index));
        DoChangeEffect();
    }
}

Task<> ActorSynced::ShowSoon(Ref<bb::ActorInfo> character) {
    co_await RealSeconds(CHANGE_DELAY);
    if (_cosmetics) {
        _cosmetics->ChangeActorInfo(character);
    }
}

} // namespace bb
