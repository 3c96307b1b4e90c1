/*
 * Decides what one press of the back button does, trying the newest shown popup and the front-most
 * answering button in turn, with at most one of them acting.
 */
#include "engine/ui/BackButton.h"

#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Popup.h"

namespace bb {
namespace {

bool HideNewestPopup() {
    std::vector<Popup*> popups = Popup::All();
    // A popup that is already hiding is passed over, so a quick second press reaches the one
    // before it.
    std::erase_if(popups, [](const Popup* popup) { return !popup->IsShown(); });
    if (popups.empty() || !popups.back()->HideOnBackButton) {
        return false;
    }
    Popup& popup = *popups.back();
    const Object* front = HitTest(Screen::Size() / 2.0f);
    if (popup.CatchesPointer() && front && !front->IsWithin(popup.GetObject())) {
        return false;
    }
    popup.Hide();
    return true;
}

Button* FrontBackButton() {
    Button* front = nullptr;
    const PressTakers takers;
    VisitScreens([&](Object& object, const UiState&) {
        auto* button = object.Get<Button>();
        // Each match replaces the last, so the button visited latest wins.
        if (button && button->AnswersBack && button->IsUsable() && FindPressPoint(object, takers)) {
            front = button;
        }
    });
    return front;
}

} // namespace

void PressBackButton() {
    Button* button = FrontBackButton();
    // Something opened from inside a popup, such as a dropdown's list, closes before the popup does.
    const bool insidePopup = button && button->GetObject().GetInParents<Popup>();
    // HideNewestPopup acts as well as answers, so the order matters: for a button inside a popup
    // it is not even called.
    if ((insidePopup || !HideNewestPopup()) && button) {
        button->Click();
    }
}

} // namespace bb
