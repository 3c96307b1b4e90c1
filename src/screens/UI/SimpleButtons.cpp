/*
 * Gives buttons their click behaviour: sending a game event, opening a popup or opening a web
 * address. What a click uses comes from fields set in content, and the event button has a second
 * SendEvent action that takes its message from the caller.
 */
#include "screens/UI/SimpleButtons.h"

#include "engine/device/Application.h"
#include "engine/ui/GameEventMessage.h"
#include "screens/UI/PopupOpen.h"

namespace bb {

void ButtonGameEvent::Describe(Type<ButtonGameEvent>& type) {
    type.Base<ButtonBase>()
        .Field("_event", &ButtonGameEvent::_event)
        .Action(
            "SendEvent", +[](ButtonGameEvent& button) { button.SendEvent(); })
        .Action("SendEvent", +[](ButtonGameEvent& button, const std::string& message) { button.SendEvent(message); });
}

void ButtonGameEvent::SendEvent(const std::string& message) const {
    GameEventMessage::Send(message);
}

void ButtonPopup::Describe(Type<ButtonPopup>& type) {
    type.Base<ButtonBase>().Field("_name", &ButtonPopup::_name, Required);
}

void ButtonPopup::OnButtonClick() {
    // The flags left out stay false, so a tap on the popup's container does not close it.
    _popup = PopupOpen::Open(_name, {.BackButton = true, .Overlay = true});
}

void ButtonWebLink::Describe(Type<ButtonWebLink>& type) {
    type.Base<ButtonBase>().Field("_url", &ButtonWebLink::_url, Required);
}

void ButtonWebLink::OnButtonClick() {
    Application::OpenUrl(_url);
}

} // namespace bb
