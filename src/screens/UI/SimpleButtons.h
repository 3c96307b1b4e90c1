#pragma once

#include "screens/UI/ButtonBase.h"

namespace bb {

class Popup;

// Sends a game-event message.
class ButtonGameEvent final : public ButtonBase {
public:
    static void Describe(Type<ButtonGameEvent>& type);

    void SendEvent() const { SendEvent(_event); }
    void SendEvent(const std::string& message) const;

private:
    void OnButtonClick() override { SendEvent(); }

    std::string _event;
};

// Opens a popup that the back button or a tap beside it closes.
class ButtonPopup final : public ButtonBase {
public:
    static void Describe(Type<ButtonPopup>& type);

    const std::string& Name() const { return _name; }

private:
    void OnButtonClick() override;

    std::string _name;
    Ref<Popup> _popup;
};

// Opens a web address.
class ButtonWebLink final : public ButtonBase {
public:
    static void Describe(Type<ButtonWebLink>& type);

private:
    void OnButtonClick() override;

    std::string _url;
};

// Only marks a button; it has no behaviour.
class ButtonChangeLevelIndex final : public Component {};

} // namespace bb
