/*
 * Drives a runner through an ActorController and lets trigger zones give it orders. A zone rolls
 * its odds, looks for a BotController on the body that entered, applies the name filter and calls
 * the matching command. Jump, Slide, Stop and Run are coroutines that wait out a random delay
 * before they touch the controller.
 */
#include "character/npc/BotController.h"

#include <algorithm>

#include "character/Actor/ActorController.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "foundation/Utils/LowerCase.h"
#include "foundation/Utils/Utils.h"

namespace bb {
namespace {

// From here up no roll is made, so a probability of 0.996 counts as 1.
constexpr float CERTAIN = 0.995f;
// One more than the longest reaction, in milliseconds.
constexpr int REACTION_LIMIT = 20;
constexpr double MILLISECONDS_PER_SECOND = 1000;

} // namespace

void BotController::Describe(Type<BotController>& type) {
    type.Field("_actorController", &BotController::_actorController, Required)
        .Action("Jump", &BotController::Jump)
        .Action("Slide", &BotController::Slide)
        .Action("Stop", &BotController::Stop)
        .Action("Run", &BotController::Run)
        .Action("TeleportToLocation", &BotController::TeleportToLocation);
}

Task<> BotController::Jump() {
    co_await RealSeconds(_reactionTime() / MILLISECONDS_PER_SECOND);
    _actorController->Jump();
}

Task<> BotController::Slide() {
    co_await RealSeconds(_reactionTime() / MILLISECONDS_PER_SECOND);
    _actorController->Slide();
}

Task<> BotController::Stop() {
    co_await RealSeconds(_reactionTime() / MILLISECONDS_PER_SECOND);
    Utils::ChangeRBVelocityX(_actorController->Body, 0);
    _actorController->Properties.SetCanRun(false);
}

Task<> BotController::Run() {
    co_await RealSeconds(_reactionTime() / MILLISECONDS_PER_SECOND);
    _actorController->Properties.SetCanRun(true);
}

// Moves this component's own object with no reaction time; a null place leaves it where it is.
void BotController::TeleportToLocation(const Object* place) const {
    if (place) {
        GetObject().SetPosition(place->Position());
    }
}

int BotController::_reactionTime() const {
    return Random::Range(0, REACTION_LIMIT);
}

// A runner wakes before the player is placed, and must not be taken for the player meanwhile.
void BotController::OnWake() {
    // An Instance that is some other controller is left alone.
    if (ActorController::Instance == _actorController) {
        ActorController::Instance = nullptr;
    }
}

void BotCommand::Describe(Type<BotCommand>& type) {
    type.Field("_type", &BotCommand::_type)
        .Field("_probability", &BotCommand::_probability)
        .Field("_filterByNameContains", &BotCommand::_filterByNameContains)
        .Field("_triggerEvent", &BotCommand::_triggerEvent);
}

void BotCommand::OnTriggerEnter(Collider& other) {
    const Body* body = other.AttachedBody();
    // The roll comes before the search for a bot, so other bodies use up a draw too. At 0.3, a
    // draw of 0.2 goes on and one of 0.5 ends here.
    if (!body || (_probability < CERTAIN && Random::Value() > _probability)) {
        return;
    }
    auto* bot = body->Get<BotController>();
    if (!bot || !PassesFilter(body->GetObject().Name())) {
        return;
    }
    if (_type == CommandType::Jump) {
        bot->Jump();
    } else if (_type == CommandType::Slide) {
        bot->Slide();
    } else if (_type == CommandType::Stop) {
        bot->Stop();
    }
    // Start matches no branch and comes straight here. The commands are not awaited, so the event
    // does not wait for the reaction.
    _triggerEvent();
}

bool BotCommand::PassesFilter(const std::string& name) const {
    // One matching part is enough and case is ignored: "bot" lets "RedBot2" through.
    return _filterByNameContains.empty() || std::ranges::any_of(_filterByNameContains, [&](const std::string& part) {
               return ToLower(name).find(ToLower(part)) != std::string::npos;
           });
}

} // namespace bb
