#pragma once

#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

// A window over the screens: a fresh copy of a template for each showing, destroyed once it is hidden.
class Popup final : public AnimatedPanel, public PressHandler {
public:
    static constexpr const char* CANVAS_NAME = "PopupsCanvas";
    static inline Event<Popup&, PanelAction> OnAction;

    static void Describe(Type<Popup>& type);
    // A copy of the template of that name, enabled but not yet shown; none when there is no such popup.
    static Popup* Get(const std::string& name);
    // Gets it and shows it.
    static Popup* Open(const std::string& name);
    // Those that exist, oldest first.
    static std::vector<Popup*> All();
    // Whether any is showing or shown.
    static bool AnyShown();
    // Ends those that were hidden and have not been shown again.
    static void DestroyFinished();

    const std::string& Name() const { return GetObject().Name(); }
    bool CatchesPointer() const override { return _modal; }
    bool WantsPress() const override;

    bool HideOnBackButton = false;
    bool HideOnClickAnywhere = false;
    bool HideOnClickOverlay = false;
    bool HideOnClickContainer = false;

private:
    void OnWake() override;
    void OnPointerClick(const PointerEvent& event) override;
    void PrepareToShow() override { _finished = false; }
    void Announce(PanelAction action) override { OnAction(*this, action); }
    void OnHidden() override { _finished = true; }

    // Keeps presses from the screens behind it.
    bool _modal = true;
    bool _finished = false;
};

// Names popups that are opened by name, so that they are packed, checked and downloaded along with its scene.
class PopupList final : public Component {
public:
    static void Describe(Type<PopupList>& type) { type.Field("Popups", &PopupList::_popups); }

private:
    std::vector<Ref<Popup>> _popups;
};

// Hides its object and all beneath it while a popup is shown: a banner or a card on a screen, which a popup would
// cover only in part on some shapes of screen.
class HideUnderPopups final : public UiModifier {
public:
    static void Describe(Type<HideUnderPopups>& /*type*/) {}
    void Modify(UiState& state) const override;
};

// Makes the button on its object hide the popup that it is in.
class PopupCloser final : public Component {
    void OnWake() override;
};

} // namespace bb
