/*
 * Bobs a part of the object around its resting place and runs the pickup sequence on a valid
 * touch. Derived kinds override PickupTriggered to grant something and call this one for the
 * common steps. Those end by switching the object off.
 */
#include "character/Pickups/Pickup.h"

#include "engine/audio/SoundGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {

void Pickup::Describe(Type<Pickup>& type) {
    type.Base<ObstacleBase>()
        .Field("_spawn", &Pickup::_spawn)
        .Field("_audio", &Pickup::_audio)
        .Field("_transform", &Pickup::_transform)
        .Field("_frequency", &Pickup::_frequency)
        .Field("_amplitude", &Pickup::_amplitude)
        .Field("_distance", &Pickup::_distance);
}

void Pickup::OnWake() {
    if (_transform) {
        // The bobbing adds its offset to this stored place, not to the current one, so it does not
        // drift.
        _initialPosition = _transform->LocalPosition();
    }
    _childRenderer = GetObject().GetInChildren<SpriteRenderer>();
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (CheckForActor(other)) {
        PickupTriggered();
    }
}

void Pickup::OnUpdate() {
    // A pickup without a renderer counts as visible and keeps bobbing.
    if ((_childRenderer && !_childRenderer->IsVisible()) || IsBeingPickedUp || !_transform) {
        return;
    }
    // With the defaults, a cycle takes 2π / 2, about 3.14 seconds, and a pickup 5 units further
    // right runs 5 * 0.2 = 1 radian ahead.
    const double phase = Time::Now() * _frequency + _transform->Position().x * _distance;
    _multipliedY = static_cast<float>(phase);
    _transform->SetLocalPosition(_initialPosition + Vec2(0, std::sin(phase) * _amplitude));
}

void Pickup::PickupTriggered() {
    if (_spawn) {
        Instantiate(*_spawn, Position());
    }
    if (_audio) {
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(_audio, &GetObject());
    }
    // Listeners are told while the object is still active.
    InvokeOnPickedUp();
    GetObject().SetActive(false);
}

} // namespace bb
