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
    _actor = ActorController::Instance;
    if (!_actor) {
        return;
    }
    _playerT = &_actor->GetObject();
    _distance = Position().x - _playerT->Position().x;
    // This goes on every frame; a run that is over takes no second outcome.
    if (_distance <= _loseDistance) {
        return;
    }
    if (auto* effects = _actor->Get<ActorEffects>()) {
        effects->ChangeDefaultDeadState(_loseInfo);
    }
    _actor->Lose();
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
    if (!_actor || !_playerT || Position().x < _playerT->Position().x) {
        return;
    }
    if (_actor->Properties.IsFinished() && _distance > GONE_DISTANCE) {
        GetObject().SetActive(false);
        return;
    }
    // The change compounds frame by frame: while time stands still it would grow without bound.
    if (!_rb || Time::Delta() <= 0) {
        return;
    }
    if (_distance < _minDistance) {
        _lerpedDistance = InverseLerp(_minDistance, 0, _distance);
        _velocity = _rb->Velocity();
        _multiplier = _velocity * _lerpedDistance * _maxAdditive;
        _rb->SetVelocity(_velocity + _multiplier);
    } else if (_distance > _maxDistance) {
        _lerpedDistance = InverseLerp(_maxDistance, _maxRange, _distance);
        _velocity = _rb->Velocity();
        _multiplier = _velocity * _lerpedDistance * _maxSubtractive;
        _rb->SetVelocity(_velocity - _multiplier);
    }
}

} // namespace bb
