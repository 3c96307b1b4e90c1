#pragma once

#include "customisation/Decoration/ElementDecoration.h"
#include "customisation/Decoration/ElementSet.h"

namespace bb {

class Popup;
class ScrollRect;

// The decoration picker: a tab for each set and a tile for each unlocked decoration, over the shrunken room.
class PopupDecorations final : public Component, public IHelpHandView {
public:
    static constexpr const char* POPUP_NAME = "Decorations";

    static void Describe(Type<PopupDecorations>& type);

    static inline Ref<PopupDecorations> Instance;

    // Makes way for the picker in the view behind it, or puts that view back.
    void ShowHideUI(bool show) const;

private:
    static constexpr float ANIMATION_DURATION = 0.4f;
    static constexpr float INITIAL_SCALE = 1.175f;
    static constexpr double LOAD_DELAY = 0.1;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnable() override { Start(Fill()); }
    void OnDisable() override { ShowHideUI(false); }

    Routine Fill();
    void LoadSets();
    void SelectSet(SetInfo* set);
    void SelectSetSecured(SetInfo& set);
    void LoadDecorations(const SetInfo& set);

    // Read by nothing: the picker lists only what the player has.
    bool _showLocked = false;
    Ref<Popup> _popup;
    Ref<ElementDecoration> _decorElement;
    Ref<Object> _decorParent;
    Ref<ElementSet> _setElement;
    Ref<Object> _setParent;
    float _contentScale = 0.9f;
    float _scrollRectPosition = 0.7f;
    Ref<Object> _noDecorsPanel;
    Ref<Object> _decorsPanel;

    Ref<SetInfo> _selectedSetInfo;
    std::vector<Ref<DecorationInfo>> _unlockedDecorations;
    std::vector<Ref<ElementDecoration>> _loadedDecorations;
    Ref<Object> _viewGO;
    Ref<ScrollRect> _scrollRect;
};

} // namespace bb
