/*
 * Attaches the character to a rope link and keeps what that changes, so that LetGo can put it
 * back. OnTriggerEnter starts the swing, and the controller's jump and land events end it through
 * LetGo. _swing tells whether a swing is on, and the saved values are valid only while it is set.
 */
#include "character/Actor/ActorSwing.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace bb {
namespace {

constexpr float STRAIGHTEN_SECONDS = 0.3f;
// Hanging in the air uses up the first jump, so leaving the rope takes a second.
constexpr int JUMPS_TO_LEAVE = 2;

} // namespace

void ActorSwing::Describe(Type<ActorSwing>& type) {
    type.Field("_controller", &ActorSwing::_controller, Required);
}

void ActorSwing::OnTriggerEnter(Collider& other) {
    auto* rope = other.GetObject().GetInParents<Swing>();
    // Two links of one rope may be touched in the same step.
    if (!rope || rope == _swing || _controller->Properties.IsGrounded || _controller->Properties.IsFinished()) {
        return;
    }
    // On a change from one rope to another, the old values must be restored first; otherwise
    // StartSwinging would save the swing's own settings as the originals.
    LetGo();
    _swing = rope;
    StartSwinging();
    // The new parent is the touched link, set only after StartSwinging has saved the old one.
    GetObject().SetParent(&other.GetObject());
    Tweens::Rotate(&GetObject(), 0, STRAIGHTEN_SECONDS);
}

void ActorSwing::StartSwinging() {
    _controller->OnJump.Add(this, &ActorSwing::LetGo);
    _controller->OnLand.Add(this, &ActorSwing::LetGo);
    ActorControllerProperties& properties = _controller->Properties;
    properties.JumpsCount = 0;
    _savedParent = GetObject().Parent();
    _savedSlide = std::exchange(properties.DisableSlide, true);
    _savedGlide = std::exchange(properties.DisableGlide, true);
    _savedAttack = std::exchange(properties.DisableAttack, true);
    _savedSlam = std::exchange(properties.DisableSlam, true);
    _savedJumpsAllowed = properties.JumpsAllowed();
    // A character allowed 1 jump gets 2 here, while one allowed 3 keeps 3.
    properties.SetJumpsAllowed(std::max(_savedJumpsAllowed, JUMPS_TO_LEAVE));
    Log::Info("Switched Animation");
    _controller->SetState(ActorState::Swing);
    SetSwingingActive(true);
}

void ActorSwing::LetGo() {
    if (!_swing) {
        return;
    }
    _controller->OnJump.Remove(this);
    _controller->OnLand.Remove(this);
    // The straightening turn may still be running, so it is ended before the parent changes and a
    // new turn starts.
    Tweens::Kill(&GetObject());
    GetObject().SetParent(_savedParent);
    Tweens::Rotate(&GetObject(), 0, STRAIGHTEN_SECONDS);
    ActorControllerProperties& properties = _controller->Properties;
    properties.DisableSlide = _savedSlide;
    properties.DisableGlide = _savedGlide;
    properties.DisableAttack = _savedAttack;
    properties.DisableSlam = _savedSlam;
    properties.SetJumpsAllowed(_savedJumpsAllowed);
    SetSwingingActive(false);
    // Cleared last, because SetSwingingActive still uses it. From here on the same rope can be
    // caught again.
    _swing = nullptr;
}

void ActorSwing::SetSwingingActive(bool swinging) const {
    if (auto* effects = Get<ActorEffects>()) {
        effects->SetEnabled(!swinging);
    }
    _controller->Body->SetSimulated(!swinging);
    _swing->SetActive(!swinging);
    Log::Info(">>>> SetSwingingActive {}", swinging ? "False" : "True");
}

} // namespace bb
