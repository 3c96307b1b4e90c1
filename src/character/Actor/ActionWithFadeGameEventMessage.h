#pragma once

#include "engine/ui/GameEventMessage.h"
#include "foundation/Utils/ActionWithFade.h"

namespace bb {

// Changes the screen behind the loading cover, by sending a message.
class ActionWithFadeGameEventMessage final : public ActionWithFade {
public:
    static void Describe(Type<ActionWithFadeGameEventMessage>& type) {
        type.Base<ActionWithFade>().Field("message", &ActionWithFadeGameEventMessage::message);
    }

    std::string message;

private:
    void Action() override { GameEventMessage::Send(message); }
};

} // namespace bb
