/*
 * Starts the storm well behind the character when it is placed, then moves it closer at each
 * update unless it is frozen. The character's death stops the particles, but not the following.
 */
#include "levels/Endless/EndlessStormController.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorPlaceLocal.h"
#include "engine/render/ParticleSystem.h"
#include "levels/Endless/EndlessAntiTimeStalling.h"

namespace bb {
namespace {

constexpr float HEAD_START = 75;

} // namespace

void EndlessStormController::Describe(Type<EndlessStormController>& type) {
    type.Field("_distanceSpeedRatio", &EndlessStormController::_distanceSpeedRatio)
        .Field("_minSpeed", &EndlessStormController::_minSpeed)
        .Field("_stormOffset", &EndlessStormController::_stormOffset)
        .Field("_endlessFreezeStorm", &EndlessStormController::_endlessFreezeStorm, Required);
}

void EndlessStormController::OnFirstFrame() {
    _endlessFreezeStorm->ValueChanged.Add(this, [this] { _freezeStorm = _endlessFreezeStorm->Value(); });
    ActorPlaceLocal::OnActorPlaced.Add(this, &EndlessStormController::OnActorPlaced);
}

void EndlessStormController::OnUpdate() {
    if (_actor && !_freezeStorm) {
        FollowActor(*_actor);
    }
}

void EndlessStormController::PositionStorm(const ActorController& actor, float xOffset) const {
    // Sets the place outright, without the aiming offset that FollowActor uses.
    GetObject().SetPosition(actor.Position() + Vec2(xOffset, 0));
}

void EndlessStormController::FollowActor(const ActorController& actor) const {
    // With a ratio of 0.2 and a least speed of 5, a storm 75 away moves at 15, while one 10 away
    // would get 2 and is raised to 5.
    const float speed = std::max(_minSpeed, glm::distance(actor.Position(), Position()) * _distanceSpeedRatio);
    GetObject().SetPosition(MoveTowards(Position(), actor.Position() + _stormOffset, speed * Time::Delta()));
}

void EndlessStormController::OnActorPlaced() {
    _actor = ActorController::Instance;
    if (!_actor) {
        return;
    }
    _actor->OnActorStateChanged.Add(this, &EndlessStormController::OnActorStateChanged);
    // Negative puts it to the left: a character at 200 has the storm start at 125.
    PositionStorm(*_actor, -HEAD_START);
    if (auto* particles = Get<ParticleSystem>()) {
        particles->Play();
    }
}

void EndlessStormController::OnActorStateChanged(ActorController&, ActorState state) const {
    // Uses the same test for death as the stalling check, so the two agree on which states count.
    if (!EndlessAntiTimeStalling::IsActorDead(state)) {
        return;
    }
    Log::Info("Storm Actor is Dead");
    if (auto* particles = Get<ParticleSystem>()) {
        particles->Stop();
    }
}

} // namespace bb
