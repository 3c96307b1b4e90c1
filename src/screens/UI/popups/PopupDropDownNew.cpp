/*
 * Closes a popup after any of its buttons is clicked, or as soon as it is enabled with none
 * active. OnWake gathers the buttons and must run before OnEnable, which relies on the flag it
 * sets.
 */
#include "screens/UI/popups/PopupDropDownNew.h"

#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"

namespace bb {

void PopupDropDownNew::Describe(Type<PopupDropDownNew>& type) {
    type.Field("_popup", &PopupDropDownNew::_popup, Required)
        .Field("_closeDelay", &PopupDropDownNew::_closeDelay)
        .Field("_onPopupHide", &PopupDropDownNew::_onPopupHide)
        .Field("_active", &PopupDropDownNew::_active)
        .Action("Close", &PopupDropDownNew::Close);
}

Task<> PopupDropDownNew::Close() {
    // The frame's wait lets the other handlers of the same click finish before the buttons are
    // disabled.
    co_await NextFrame();
    for (Button* button : _buttons) {
        if (button) {
            button->Interactable = false;
        }
    }
    _onPopupHide();
    // Counted in real time, so the popup also closes while game time stands still.
    co_await RealSeconds(_closeDelay);
    _popup->Hide();
}

void PopupDropDownNew::OnWake() {
    for (Button* button : GetObject().GetAllInChildren<Button>(Include::Inactive)) {
        _buttons.emplace_back(button);
        // Tests each button's own flag, so an inactive parent does not matter. A flag already set
        // in the data stays set.
        _active = _active || button->GetObject().IsActiveSelf();
        button->OnClick.Add(this, &PopupDropDownNew::Close);
    }
}

void PopupDropDownNew::OnEnable() {
    if (!_active) {
        Close();
    }
}

} // namespace bb
