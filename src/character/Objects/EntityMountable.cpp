/*
 * Lets a character ride this object. Entering the trigger from above leads to Mount, which saves
 * the rider's parent and scale, attaches it here and listens for its jump; that jump leads to
 * Unmount, which undoes the attachment. _actor is set for the length of a ride and SetMounted
 * reads it at both ends, so it must be assigned before mounting and cleared only after
 * dismounting.
 */
#include "character/Objects/EntityMountable.h"

#include "character/Actor/ActorController.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/Utils/FancyLogger.h"

namespace bb {
namespace {

constexpr float SNAP_SECONDS = 0.3f;
constexpr float REST_SECONDS = 3;

} // namespace

void EntityMountable::Describe(Type<EntityMountable>& type) {
    type.Base<ObstacleBase>()
        .Field("_snapMode", &EntityMountable::_snapMode)
        .Field("_mountedSync", &EntityMountable::_mountedSync)
        .Field("_unmountedSync", &EntityMountable::_unmountedSync);
}

void EntityMountable::OnTriggerEnter(Collider& other) {
    ActorController* actor = CheckForActor(other);
    // A mount takes one rider at a time, and only from above: with the mount at y 3, a character
    // at y 5 gets on and one at y 3 does not.
    if (actor && !_actor && actor->Position().y > Position().y) {
        Mount(*actor);
    }
}

void EntityMountable::Mount(ActorController& actor) {
    Object& rider = actor.GetObject();
    _actor = &actor;
    // Parent and scale have to be read before SetMounted attaches the rider to this object.
    _savedParent = rider.Parent();
    _savedScale = rider.LocalScale();
    SetMounted(true);
    if (_snapMode == SnapMode::SnapHorizontally) {
        // The rider is already a child here, so a local y of 0 is the height of the mount's pivot;
        // its x is kept.
        Tweens::LocalMoveY(&rider, 0, SNAP_SECONDS);
    } else if (_snapMode == SnapMode::SnapToPivot) {
        Tweens::LocalMove(&rider, {}, SNAP_SECONDS);
    }
    _mountedSync(true);
    _unmountedSync(false);
    FancyLogger::LogActorsMobsBots(fmt::format("<<Mounted>> on {} from {}.", GetObject().Name(), SavedParentName()));
}

void EntityMountable::Unmount() {
    if (!_actor) {
        return;
    }
    SetMounted(false);
    // Written after the old parent is back, because a local scale is relative to the parent.
    _actor->GetObject().SetLocalScale(_savedScale);
    // The character is still inside the trigger at this moment. Keeping the collider off for
    // REST_SECONDS gives it time to get away before it can be mounted again.
    SetColliderEnabled(false);
    // The jump that ended the ride pushed a kinematic body, which dropped the force.
    std::exchange(_actor, nullptr)->Jump();
    CallAfter(REST_SECONDS, "EnableCollider", [this] { SetColliderEnabled(true); });
    _mountedSync(false);
    _unmountedSync(true);
    FancyLogger::LogActorsMobsBots(fmt::format("<<Unmounted>> from {} to {}.", GetObject().Name(), SavedParentName()));
}

void EntityMountable::SetMounted(bool mounted) {
    Object& rider = _actor->GetObject();
    // A jump within the 0.3 seconds of a snap would otherwise leave the tween moving the rider
    // under its old parent.
    Tweens::Kill(&rider);
    rider.SetParent(mounted ? &GetObject() : _savedParent.Get());
    _actor->Body->SetKind(mounted ? BodyType::Kinematic : BodyType::Dynamic);
    _actor->Body->SetVelocity({});
    ActorControllerProperties& properties = _actor->Properties;
    properties.DisableSlide = properties.DisableRun = properties.DisableSlam = properties.DisableAttack = mounted;
    if (mounted) {
        _actor->OnJump.Add(this, &EntityMountable::Unmount);
    } else {
        // Done before Unmount calls Jump, so that this second jump does not lead back into
        // Unmount.
        _actor->OnJump.Remove(this);
    }
}

void EntityMountable::SetColliderEnabled(bool enabled) const {
    if (_collider) {
        _collider->SetEnabled(enabled);
    }
}

std::string EntityMountable::SavedParentName() const {
    return _savedParent ? _savedParent->Name() : "";
}

} // namespace bb
