/*
 * Binds a button's click to the subclass's OnButtonClick on the first frame; without a button
 * nothing is bound. The second class adds its two outcome events to the fields of its base.
 */
#include "screens/UI/ButtonBase.h"

namespace bb {

void ButtonBase::OnFirstFrame() {
    if (Button* button = GetButton()) {
        button->OnClick.Add(this, &ButtonBase::OnButtonClick);
    }
}

void ButtonBaseWithSuccessAndFailEvents::Describe(Type<ButtonBaseWithSuccessAndFailEvents>& type) {
    type.Base<ButtonBase>()
        .Field("_onSuccess", &ButtonBaseWithSuccessAndFailEvents::_onSuccess)
        .Field("_onFail", &ButtonBaseWithSuccessAndFailEvents::_onFail);
}

} // namespace bb
