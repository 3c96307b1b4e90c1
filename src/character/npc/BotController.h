#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;

// Commands a runner that moves like the player's character. It takes an instant to react.
class BotController final : public Component {
public:
    static void Describe(Type<BotController>& type);

    Task<> Jump();
    Task<> Slide();
    Task<> Stop();
    Task<> Run();
    void TeleportToLocation(const Object* place) const;

private:
    void OnWake() override;
    // Milliseconds, drawn afresh on every read.
    int _reactionTime() const;

    Ref<ActorController> _actorController;
};

// A zone that gives the runners who enter it a command.
class BotCommand final : public Component {
public:
    // Start gives no command: its designer event is what starts things.
    enum class CommandType { Jump, Slide, Stop, Start };

    static void Describe(Type<BotCommand>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    bool PassesFilter(const std::string& name) const;

    CommandType _type = CommandType::Jump;
    float _probability = 1;
    std::vector<std::string> _filterByNameContains;
    DesignerEvent _triggerEvent;
};

} // namespace bb
