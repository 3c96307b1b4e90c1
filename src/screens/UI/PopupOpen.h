#pragma once

#include "engine/ui/Popup.h"

namespace bb {

// What closes a popup, besides its own buttons.
struct PopupHiders {
    bool BackButton = false;
    bool Anywhere = false;
    bool Overlay = false;
    bool Container = false;
};

// Opens a popup by name.
class PopupOpen : public Component {
public:
    static inline Event<Popup&> OnPopupOpen;

    static void Describe(Type<PopupOpen>& type);
    // None when there is no popup of that name.
    static Popup* Open(const std::string& name, PopupHiders hiders);

    virtual Popup* Open();
    void OpenSimple() { Open(); }

    std::string PopupName;
    bool HideOnBackButton = false;
    bool HideOnClickAnywhere = false;
    bool HideOnClickOverlay = false;
    bool HideOnClickContainer = false;
};

} // namespace bb
