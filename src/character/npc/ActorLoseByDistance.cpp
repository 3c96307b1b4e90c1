#include "character/npc/ActorLoseByDistance.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"

namespace bb {
namespace {

// Once the run is over, a runner this far ahead is put away.
constexpr float GONE_DISTANCE = 10;

} // namespace

void ActorLoseByDistance::Describe(Type<ActorLoseByDistance>& type) {
    type.Field("_loseDistance", &ActorLoseByDistance::_loseDistance)
        .Field("_loseInfo", &ActorLoseByDistance::_loseInfo);
}

void ActorLoseByDistance::OnUpdate() {
    ActorController* actor = ActorController::Instance;
    if (!actor) {
        return;
    }
    _distance = Position().x - actor->Position().x;
    // This goes on every frame; a run that is over takes no second outcome.
    if (_distance <= _loseDistance) {
        return;
    }
    if (auto* effects = actor->Get<ActorEffects>()) {
        effects->ChangeDefaultDeadState(_loseInfo);
    }
    actor->Lose();
}

void EntitySpeedAdjusterByActorDistance::Describe(Type<EntitySpeedAdjusterByActorDistance>& type) {
    using Self = EntitySpeedAdjusterByActorDistance;
    type.Base<ActorLoseByDistance>()
        .Field("_rb", &Self::_rb, Required)
        .Field("_minDistance", &Self::_minDistance)
        .Field("_maxAdditive", &Self::_maxAdditive)
        .Field("_maxDistance", &Self::_maxDistance)
        .Field("_maxRange", &Self::_maxRange)
        .Field("_maxSubtractive", &Self::_maxSubtractive);
}

void EntitySpeedAdjusterByActorDistance::OnUpdate() {
    ActorLoseByDistance::OnUpdate();
    const ActorController* actor = ActorController::Instance;
    if (!actor || _distance < 0) {
        return;
    }
    if (actor->Properties.IsFinished() && _distance > GONE_DISTANCE) {
        GetObject().SetActive(false);
    } else if (_rb && Time::Delta() > 0) {
        // The change compounds frame by frame: while time stands still it would grow without bound.
        _rb->SetVelocity(_rb->Velocity() * (1 + Adjustment()));
    }
}

float EntitySpeedAdjusterByActorDistance::Adjustment() const {
    if (_distance < _minDistance) {
        return InverseLerp(_minDistance, 0, _distance) * _maxAdditive;
    }
    return _distance > _maxDistance ? -InverseLerp(_maxDistance, _maxRange, _distance) * _maxSubtractive : 0;
}

} // namespace bb
