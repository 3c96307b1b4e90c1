/*
 * Fetches a popup by name, sets what may close it, shows it and then raises OnPopupOpen. The
 * static Open serves callers in code, such as ButtonPopup, while the component's Open feeds it the
 * fields set in content.
 */
#include "screens/UI/PopupOpen.h"

namespace bb {

void PopupOpen::Describe(Type<PopupOpen>& type) {
    type.Field("PopupName", &PopupOpen::PopupName, Required)
        .Field("HideOnBackButton", &PopupOpen::HideOnBackButton)
        .Field("HideOnClickAnywhere", &PopupOpen::HideOnClickAnywhere)
        .Field("HideOnClickOverlay", &PopupOpen::HideOnClickOverlay)
        .Field("HideOnClickContainer", &PopupOpen::HideOnClickContainer)
        .Action("OpenSimple", &PopupOpen::OpenSimple);
}

Popup* PopupOpen::Open(const std::string& name, PopupHiders hiders) {
    Popup* popup = Popup::Get(name);
    if (!popup) {
        return nullptr;
    }
    // All four flags are overwritten, even with false, so the settings the popup came with do not
    // last.
    popup->HideOnBackButton = hiders.BackButton;
    popup->HideOnClickAnywhere = hiders.Anywhere;
    popup->HideOnClickOverlay = hiders.Overlay;
    popup->HideOnClickContainer = hiders.Container;
    popup->Show();
    OnPopupOpen(*popup);
    return popup;
}

Popup* PopupOpen::Open() {
    return Open(PopupName, {HideOnBackButton, HideOnClickAnywhere, HideOnClickOverlay, HideOnClickContainer});
}

} // namespace bb
