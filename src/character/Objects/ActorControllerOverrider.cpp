/*
 * Hands steering to the current actor's drag controller while its main body is in the zone,
 * passing itself to Activate on entry and calling Deactivate on exit. Designer actions can change
 * HorizontalSpeedMultiplier as well; that change runs as a routine which moves the public field
 * towards its goal a little each frame. MoveSpeedTo stops the previous routine before starting the
 * next, so two goals never compete for the field.
 */
#include "character/Objects/ActorControllerOverrider.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerByDragInput.h"
#include "character/Actor/ActorUtils.h"
#include "engine/physics/Collider.h"

namespace bb {
namespace {

// A change from 1 to 2.5 takes one second.
constexpr float CHANGE_PER_SECOND = 1.5f;

ActorControllerByDragInput* Swimmer() {
    // Null when there is no actor or it has no drag controller, so callers test the result before
    // using it.
    return ActorController::Instance ? ActorController::Instance->Get<ActorControllerByDragInput>() : nullptr;
}

// Only the main shape counts, or a hitbox switching off would end the swim.
bool IsSwimmingBody(const Collider& collider) {
    return collider.ContactObject().Tag() == "DragController" && ActorUtils::CheckForActor(collider);
}

} // namespace

void ActorControllerOverrider::Describe(Type<ActorControllerOverrider>& type) {
    using Self = ActorControllerOverrider;
    type.Field("GravityScale", &Self::GravityScale)
        .Field("HorizontalSpeedMultiplier", &Self::HorizontalSpeedMultiplier)
        .Field("VerticalSpeedMultiplier", &Self::VerticalSpeedMultiplier)
        .Field("VerticalMaximumSpeed", &Self::VerticalMaximumSpeed)
        .Action("HorizontalSpeedMultiplierBoost", &Self::HorizontalSpeedMultiplierBoost)
        .Action("HorizontalSpeedMultiplierReset", &Self::HorizontalSpeedMultiplierReset)
        .Action("SetIgnoreInput", &Self::SetIgnoreInput);
}

void ActorControllerOverrider::HorizontalSpeedMultiplierBoost(float multiplier) {
    // Taken from the live value: if an earlier change is still under way, this is the speed
    // reached so far.
    _defaultHorizontalSpeed = HorizontalSpeedMultiplier;
    MoveSpeedTo(multiplier);
}

void ActorControllerOverrider::SetIgnoreInput(bool ignore) {
    if (ActorControllerByDragInput* swimmer = Swimmer()) {
        swimmer->SetIgnoreInput(ignore);
    }
}

void ActorControllerOverrider::OnTriggerEnter(Collider& other) {
    if (IsSwimmingBody(other) && Swimmer()) {
        Swimmer()->Activate(*this);
    }
}

void ActorControllerOverrider::OnTriggerExit(Collider& other) {
    if (IsSwimmingBody(other) && Swimmer()) {
        Swimmer()->Deactivate();
    }
}

void ActorControllerOverrider::MoveSpeedTo(float multiplier) {
    _swimCoroutine.Stop();
    _swimCoroutine = Start(ChangeSpeed(multiplier));
}

Routine ActorControllerOverrider::ChangeSpeed(float multiplier) {
    // The exact comparison relies on MoveTowards landing on the goal itself in its last step.
    while (HorizontalSpeedMultiplier != multiplier) {
        HorizontalSpeedMultiplier =
            MoveTowards(HorizontalSpeedMultiplier, multiplier, CHANGE_PER_SECOND * Time::Delta());
        co_await NextFrame();
    }
}

} // namespace bb
