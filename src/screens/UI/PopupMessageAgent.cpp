/*
 * Passes a picture, a title and a text set in content to PopupMessage::Open, with one "Okay"
 * button that has no action and so only hides the box.
 */
#include "screens/UI/PopupMessageAgent.h"

#include "engine/render/Sprite.h"

namespace bb {

void PopupMessageAgent::Describe(Type<PopupMessageAgent>& type) {
    type.Field("_template", &PopupMessageAgent::_template)
        .Field("_sprite", &PopupMessageAgent::_sprite)
        .Field("_title", &PopupMessageAgent::_title)
        .Field("_message", &PopupMessageAgent::_message)
        .Action(
            "OpenMessage", +[](PopupMessageAgent& agent) { agent.OpenMessage(); })
        .Action("OpenMessage", +[](PopupMessageAgent& agent, PopupMessage* original) { agent.OpenMessage(original); });
}

// The box that Open returns is dropped, so a missing manager, for which Open answers none, goes
// unnoticed here.
void PopupMessageAgent::OpenMessage(const PopupMessage* original) const {
    PopupMessage::Open(original, _sprite, _title, _message, PopupMessage::Buttons{{"Okay"}});
}

} // namespace bb
