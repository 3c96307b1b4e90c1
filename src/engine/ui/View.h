#pragma once

#include "engine/ui/AnimatedPanel.h"

namespace bb {

// A screen, known by its object's name; that object is inactive while it is hidden. When its scene loads it wakes, is
// enabled and gets its first frame unseen, and is hidden at the end of that frame.
class View final : public AnimatedPanel {
public:
    static inline Event<View&, PanelAction> OnAction;

    static void Describe(Type<View>& type);
    static View* Find(std::string_view name);
    // The views of all loaded scenes, hidden ones too.
    static std::vector<View*> All();
    // Ends the unseen first frame of the views that have had it.
    static void SettleNewViews();

    const std::string& Name() const { return GetObject().Name(); }
    void Modify(UiState& state) const override;

    std::string Category = "General";
    // Shows it after its unseen first frame, without a message.
    bool ShowAtStart = false;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void PrepareToShow() override;
    void Announce(PanelAction action) override { OnAction(*this, action); }
    void OnHidden() override;

    bool _settled = false;
    bool _hadFirstFrame = false;
};

} // namespace bb
