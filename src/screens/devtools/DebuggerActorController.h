#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace bb {

class ActorController;
class ActorControllerProperties;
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
    void WriteTexts();
    // Colours `_txt`, and shows it on the target.
    void Show(Text& target);

    Ref<Object> _actorControllerObject;
    Ref<Text> _txtDoing;
    Ref<Text> _txtCan;
    Ref<Text> _txtDisable;
    Ref<Text> _txtOther;
    Ref<ActorController> _actor;
    // Taken from the living character in every frame.
    const ActorControllerProperties* _properties = nullptr;
    bool _show = false;
    std::string _txt;
    const std::string_view _start = "<color=#ffffff88>";
    const std::string_view _startTrue = "<color=#00ff0088>";
    const std::string_view _startFalse = "<color=#ff000088>";
    const std::string_view _end = "</color>";
    Vec2 _velocity{};
    Vec2 _velocityPeak{};
};

// Marks the place of the logger's controls on the debug canvas.
class DebuggerFancyLogger final : public Component {};

} // namespace bb
