/*
 * Writes the character's live state into four text blocks and tracks its velocity. Each frame
 * fetches the current actor again, takes the key press, updates velocity and peak, and only then
 * fills the texts if the overlay is on. The blocks share one buffer, _txt: WriteTexts builds a
 * block in it, and Show colours it and hands it over before the next block replaces it. Separate
 * actions turn the tester tools on and remove the endless storm.
 */
#include "screens/devtools/DebuggerActorController.h"

#include <fmt/format.h>

#include "character/Actor/ActorController.h"
#include "character/Objects/ActorClimb.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/Utils/ReplaceAll.h"
#include "levels/Endless/EndlessStormController.h"
#include "screens/devtools/TesterToolsInRelease.h"

namespace bb {
namespace {

struct Line {
    // Only a view, so the name must outlive the line; the callers pass string literals.
    std::string_view Name;
    std::string Value;
};

std::string Shown(bool value) {
    // Show searches for these exact spellings to colour them, so both places must change together.
    return value ? "True" : "False";
}

std::string Shown(Vec2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

std::string Lines(std::string_view heading, std::initializer_list<Line> lines) {
    std::string text(heading);
    for (const Line& line : lines) {
        // The line break goes in front, because Show uses it to find where a name starts; the
        // heading has none and stays uncoloured.
        text += fmt::format("\n{0}: {1}", line.Name, line.Value);
    }
    return text;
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
    // Neither the stored key nor the change event is touched; a panel reads the flag when it is
    // next enabled.
    TesterToolsInRelease::Active = true;
}

void DebuggerActorController::OnUpdate() {
    _actor = ActorController::Instance;
    _properties = _actor ? &_actor->Properties : nullptr;
    if (!_actor) {
        // Without an actor the properties are null, so the overlay is forced off, even if SwapShow
        // was called from elsewhere, and WriteTexts is not reached.
        _show = false;
    } else if (Input::KeyWentDown(Key::F12)) {
        SwapShow();
    }
    if (_actor && _actor->Body) {
        _velocity = _actor->Body->Velocity();
        // Each axis keeps its own signed maximum, starting from zero: (3, -8) and then (-5, 2)
        // leave (3, 2). This goes on while the overlay is hidden too.
        _velocityPeak = {std::max(_velocityPeak.x, _velocity.x), std::max(_velocityPeak.y, _velocity.y)};
    }
    _actorControllerObject->SetActive(_show);
    if (_show) {
        WriteTexts();
    }
}

// Names read pale, true green and false red.
void DebuggerActorController::Show(Text& target) {
    // Turns a line such as "IsDead: False" into a pale name, a plain colon and a red value. The
    // colon closes the name's colour, so names and values must hold no other colon. The inserted
    // tags contain nothing that a later step searches for.
    _txt = ReplaceAll(std::move(_txt), "\n", fmt::format("\n{}", _start));
    _txt = ReplaceAll(std::move(_txt), ":", fmt::format("{}:", _end));
    _txt = ReplaceAll(std::move(_txt), "False", fmt::format("{}False{}", _startFalse, _end));
    _txt = ReplaceAll(std::move(_txt), "True", fmt::format("{}True{}", _startTrue, _end));
    target.SetText(_txt);
}

void DebuggerActorController::WriteTexts() {
    const ActorController& actor = *_actor;
    const ActorControllerProperties& now = *_properties;
    _txt = Lines("DOING", {{"IsGrounded", Shown(now.IsGrounded)},
                           {"IsSliding", Shown(now.IsSliding)},
                           {"IsGliding", Shown(now.IsGliding)},
                           {"IsAttacking", Shown(now.IsAttacking)},
                           {"IsSlamming", Shown(now.IsSlamming)},
                           {"IsDying", Shown(actor.IsDying())},
                           {"IsDead", Shown(now.IsDead())}});
    Show(*_txtDoing);
    _txt = Lines("CAN", {{"CanRun", Shown(now.CanRun())},
                         {"CanJump", Shown(now.CanJump())},
                         {"CanSlide", Shown(now.IsSlideAllowed())},
                         {"CanGlide", Shown(now.CanGlide())},
                         {"CanAttack", Shown(now.CanAttack())},
                         {"CanSlam", Shown(now.CanSlam())}});
    Show(*_txtCan);
    _txt = Lines("DISABLE", {{"DisableIdle", Shown(now.DisableIdle)},
                             {"DisableRun", Shown(now.DisableRun)},
                             {"DisableJump", Shown(now.DisableJump)},
                             {"DisableSlide", Shown(now.DisableSlide)},
                             {"DisableGlide", Shown(now.DisableGlide)},
                             {"DisableAttack", Shown(now.DisableAttack)},
                             {"DisableSlam", Shown(now.DisableSlam)},
                             {"ForcedSlide", Shown(now.ForcedSlide)}});
    Show(*_txtDisable);
    _txt = Lines("OTHER", {{"ActorState", EnumName(now.State())},
                           {"RunningState", EnumName(now.RunningState())},
                           {"JumpsAllowed", std::to_string(now.JumpsAllowed())},
                           {"JumpsCount", std::to_string(now.JumpsCount)}});
    _txt += fmt::format("\nUsedActorClimbs: {0}", ActorClimb::UsedClimbs);
    _txt += fmt::format("\nVelocity: {0}", Shown(_velocity));
    _txt += fmt::format("\nVelocity Peak: {0}", Shown(_velocityPeak));
    Show(*_txtOther);
}

} // namespace bb
