/*
 * Answers the controller's landings, jumps and speed events with dust, sound and an effect for
 * full speed. A landing looks up its effect by the layer of the ground, and the sound's volume
 * follows the falling speed. The full-speed effect is switched in one place that ignores repeats,
 * so several events can ask for the same state without firing the designer events twice.
 */
#include "character/Actor/ActorLand.h"

#include "character/Actor/ActorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {

void ActorLand::Describe(Type<ActorLand>& type) {
    type.Field("_landSettings", &ActorLand::_landSettings, Required)
        .Field("_landTouchPS", &ActorLand::_landTouchPS)
        .Field("_onSpeedUpMaxOn", &ActorLand::_onSpeedUpMaxOn)
        .Field("_onSpeedUpMaxOff", &ActorLand::_onSpeedUpMaxOff)
        .Action("SetLandTouchPSMaterial", &ActorLand::SetLandTouchPSMaterial)
        .Action("ResetLandTouchPSMaterial", &ActorLand::ResetLandTouchPSMaterial);
}

void ActorLand::SetLandTouchPSMaterial(Material* material) {
    if (_landTouchPS) {
        _landTouchPS->SharedMaterial = material;
    }
}

void ActorLand::ResetLandTouchPSMaterial() {
    SetLandTouchPSMaterial(_material);
}

void ActorLand::OnWake() {
    // The first material is remembered here so that ResetLandTouchPSMaterial can bring it back
    // after a change.
    _material = _landTouchPS ? _landTouchPS->SharedMaterial : nullptr;
    _actorController = Get<ActorController>();
    _actorController->OnLand.Add(this, &ActorLand::OnLand);
    _actorController->OnJump.Add(this, [this] { SpeedUpMaxEffectSetActive(false); });
    _actorController->Properties.OnSpeedUpMaxOff.Add(this, [this] { SpeedUpMaxEffectSetActive(false); });
    _actorController->Properties.OnSpeedUpMaxOn.Add(this, [this] {
        // Full speed reached in the air shows nothing yet; OnLand switches the effect on at
        // touchdown.
        if (_actorController->Properties.IsGrounded) {
            SpeedUpMaxEffectSetActive(true);
        }
    });
}

void ActorLand::OnLand(Collider& ground) {
    // Ground without a matching effect gives no dust or sound, but the full-speed effect below is
    // still handled.
    if (const auto effect = _landSettings ? _landSettings->GetLandTemplate(ground.GetObject().Layer()) : std::nullopt) {
        PlayLanding(*effect);
    }
    if (_actorController->Properties.IsAtSpeedUpMax()) {
        SpeedUpMaxEffectSetActive(true);
    }
}

void ActorLand::PlayLanding(const ActorLandSettings::Effect& effect) {
    Instantiate(*effect.Template, Position());
    const auto sound = AudioManagerForSoundGroups::PlaySoundGroupDataFX(effect.Audio, &GetObject());
    if (!sound) {
        return;
    }
    const float loudest = _landSettings->MinimumHeight;
    // Falling has a negative velocity, so the sign is turned. With MinimumHeight at 30, a velocity
    // of -15 gives half the volume. If the body is no longer moving down, the speed of the fall is
    // unknown and the full volume is used.
    const float speed = -_actorController->Body->Velocity().y;
    sound->Source().Volume *= InverseLerp(0, loudest, speed > 0 ? speed : loudest);
}

void ActorLand::SpeedUpMaxEffectSetActive(bool active) {
    if (active == _speedUpMaxActive) {
        return;
    }
    _speedUpMaxActive = active;
    if (_landTouchPS) {
        active ? _landTouchPS->Play() : _landTouchPS->Stop();
    }
    (active ? _onSpeedUpMaxOn : _onSpeedUpMaxOff)();
}

} // namespace bb
