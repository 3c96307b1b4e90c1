#include "screens/devtools/DebuggerActorController.h"

#include <fmt/format.h>

#include "character/Actor/ActorController.h"
#include "character/Objects/ActorClimb.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "levels/Endless/EndlessStormController.h"
#include "screens/devtools/TesterToolsInRelease.h"

namespace bb {
namespace {

struct Line {
    std::string_view Name;
    std::string Value;
};

std::string Shown(bool value) {
    return value ? "<color=#00ff0088>True</color>" : "<color=#ff000088>False</color>";
}

std::string Shown(Vec2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

void Write(Text& target, std::string text, std::initializer_list<Line> lines) {
    for (const Line& line : lines) {
        text += fmt::format("\n<color=#ffffff88>{}</color>: {}", line.Name, line.Value);
    }
    target.SetText(text);
}

} // namespace

void DebuggerActorController::Describe(Type<DebuggerActorController>& type) {
    using Self = DebuggerActorController;
    type.Field("_actorControllerObject", &Self::_actorControllerObject, Required)
        .Field("_txtDoing", &Self::_txtDoing, Required)
        .Field("_txtCan", &Self::_txtCan, Required)
        .Field("_txtDisable", &Self::_txtDisable, Required)
        .Field("_txtOther", &Self::_txtOther, Required)
        .Action("SwapShow", &Self::SwapShow)
        .Action("ActivateDevTools", &Self::ActivateDevTools)
        .Action("KillTheStorm", &Self::KillTheStorm);
}

void DebuggerActorController::KillTheStorm() const {
    if (auto* storm = Scenes::FindFirst<EndlessStormController>()) {
        storm->GetObject().Destroy();
    }
}

void DebuggerActorController::ActivateDevTools() const {
    TesterToolsInRelease::Active = true;
}

void DebuggerActorController::OnUpdate() {
    const ActorController* actor = ActorController::Instance;
    if (!actor) {
        _show = false;
    } else if (Input::KeyWentDown(Key::F12)) {
        SwapShow();
    }
    if (actor && actor->Body) {
        _velocity = actor->Body->Velocity();
        _velocityPeak = {std::max(_velocityPeak.x, _velocity.x), std::max(_velocityPeak.y, _velocity.y)};
    }
    _actorControllerObject->SetActive(_show);
    if (_show) {
        WriteTexts(*actor);
    }
}

void DebuggerActorController::WriteTexts(const ActorController& actor) const {
    const ActorControllerProperties& now = actor.Properties;
    Write(*_txtDoing, "DOING",
          {{"IsGrounded", Shown(now.IsGrounded)},
           {"IsSliding", Shown(now.IsSliding)},
           {"IsGliding", Shown(now.IsGliding)},
           {"IsAttacking", Shown(now.IsAttacking)},
           {"IsSlamming", Shown(now.IsSlamming)},
           {"IsDying", Shown(actor.IsDying())},
           {"IsDead", Shown(now.IsDead())}});
    Write(*_txtCan, "CAN",
          {{"CanRun", Shown(now.CanRun())},
           {"CanJump", Shown(now.CanJump())},
           {"CanSlide", Shown(now.IsSlideAllowed())},
           {"CanGlide", Shown(now.CanGlide())},
           {"CanAttack", Shown(now.CanAttack())},
           {"CanSlam", Shown(now.CanSlam())}});
    Write(*_txtDisable, "DISABLE",
          {{"DisableIdle", Shown(now.DisableIdle)},
           {"DisableRun", Shown(now.DisableRun)},
           {"DisableJump", Shown(now.DisableJump)},
           {"DisableSlide", Shown(now.DisableSlide)},
           {"DisableGlide", Shown(now.DisableGlide)},
           {"DisableAttack", Shown(now.DisableAttack)},
           {"DisableSlam", Shown(now.DisableSlam)},
           {"ForcedSlide", Shown(now.ForcedSlide)}});
    Write(*_txtOther, "OTHER",
          {{"ActorState", EnumName(now.State())},
           {"RunningState", EnumName(now.RunningState())},
           {"JumpsAllowed", std::to_string(now.JumpsAllowed())},
           {"JumpsCount", std::to_string(now.JumpsCount)},
           {"UsedActorClimbs", std::to_string(ActorClimb::UsedClimbs)},
           {"Velocity", Shown(_velocity)},
           {"Velocity Peak", Shown(_velocityPeak)}});
}

} // namespace bb
