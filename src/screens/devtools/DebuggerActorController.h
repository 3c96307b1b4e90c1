#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class Text;

// An overlay of the character's state, switched with F12.
class DebuggerActorController final : public Component {
public:
    static void Describe(Type<DebuggerActorController>& type);

    void SwapShow() { _show = !_show; }
    // For this run only.
    void ActivateDevTools() const;
    void KillTheStorm() const;

private:
    void OnUpdate() override;
    void WriteTexts(const ActorController& actor) const;

    Ref<Object> _actorControllerObject;
    Ref<Text> _txtDoing;
    Ref<Text> _txtCan;
    Ref<Text> _txtDisable;
    Ref<Text> _txtOther;
    bool _show = false;
    Vec2 _velocity{};
    Vec2 _velocityPeak{};
};

// Marks the place of the logger's controls on the debug canvas.
class DebuggerFancyLogger final : public Component {};

} // namespace bb
