/*
 * Sends taps and the designer action through the same Click, which plays the sound before raising
 * OnClick.
 */
#include "engine/ui/Button.h"

namespace bb {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>()
        .Field("OnClick", &Button::OnClick)
        .Field("AnswersBack", &Button::AnswersBack)
        .Action("Click", &Button::Click);
}

void Button::Click() {
    if (IsUsable()) {
        PlaySound();
        OnClick();
    }
}

} // namespace bb
