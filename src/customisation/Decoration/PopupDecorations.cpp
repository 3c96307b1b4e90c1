/*
 * Fills the decoration picker and adjusts the view behind it. Fill takes a snapshot of the
 * unlocked decorations, LoadSets builds the tabs from it and chooses one, and LoadDecorations
 * builds that set's tiles from the same snapshot, so Fill has to run first. The chosen set's id is
 * kept in the game settings, which lets a later opening start on the same tab. ShowHideUI works on
 * the view that OnWake picked.
 */
#include "customisation/Decoration/PopupDecorations.h"

#include "customisation/Decoration/DecorationManager.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Popup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"
#include "screens/UI/home/ViewMain.h"
#include "screens/UI/widgets/Faders.h"

namespace bb {

void PopupDecorations::Describe(Type<PopupDecorations>& type) {
    using Self = PopupDecorations;
    type.Field("_showLocked", &Self::_showLocked)
        .Field("_popup", &Self::_popup, Required)
        .Field("_decorElement", &Self::_decorElement, Required)
        .Field("_decorParent", &Self::_decorParent, Required)
        .Field("_setElement", &Self::_setElement, Required)
        .Field("_setParent", &Self::_setParent, Required)
        .Field("_contentScale", &Self::_contentScale)
        .Field("_scrollRectPosition", &Self::_scrollRectPosition)
        .Field("_noDecorsPanel", &Self::_noDecorsPanel, Required)
        .Field("_decorsPanel", &Self::_decorsPanel, Required);
}

void PopupDecorations::OnWake() {
    Instance = this;
    // Generic because the two views are of different types. If the view does not exist, both
    // references stay unset and ShowHideUI has nothing to change.
    const auto standOver = [this](const auto& view) {
        if (view) {
            _viewGO = &view->GetObject();
            _scrollRect = view->ScrollRect;
        }
    };
    const DecorationManager* manager = DecorationManager::Instance;
    if (manager && manager->GetHideScrollRect() == DecorationManager::HideScrollRect::Room) {
        standOver(ViewRoom::Instance);
    } else {
        standOver(ViewMain::Instance);
    }
}

void PopupDecorations::OnFirstFrame() {
    _popup->HideOnClickOverlay = true;
}

Routine PopupDecorations::Fill() {
    if (!ViewMain::Instance || !DecorationManager::Instance || !LockManager::Instance) {
        co_return;
    }
    const std::vector<DecorationInfo*> unlocked = DecorationManager::Instance->Utils.GetDecorations(
        [](DecorationInfo& decoration) { return LockManager::Instance->IsUnlocked(&decoration); });
    _unlockedDecorations.assign(unlocked.begin(), unlocked.end());
    co_await RealSeconds(LOAD_DELAY);
    LoadSets();
    ShowHideUI(true);
}

void PopupDecorations::ShowHideUI(bool show) const {
    if (const FadeCanvasGroups* groups = _viewGO ? _viewGO->Get<FadeCanvasGroups>() : nullptr) {
        // The flag is inverted: showing the picker passes false to the groups of the view behind
        // it.
        groups->Fade(!show);
    }
    if (!_scrollRect || !_scrollRect->Content()) {
        return;
    }
    Object* content = &_scrollRect->Content()->GetObject();
    // Tweens from an earlier call are ended first, so that closing soon after opening does not
    // leave two of them working on the same scale.
    Tweens::Kill(_scrollRect);
    Tweens::Kill(content);
    Tweens::Scale(content, show ? _contentScale : INITIAL_SCALE, ANIMATION_DURATION);
    // Hiding restores the scale but leaves the scroll position where it is.
    if (show) {
        TweenHorizontalPosition(_scrollRect, _scrollRectPosition, ANIMATION_DURATION);
    }
}

void PopupDecorations::LoadSets() {
    for (Object* tab : _setParent->Children()) {
        tab->Destroy();
    }
    _selectedSetInfo = nullptr;
    std::vector<SetInfo*> sets;
    for (const DecorationInfo* decoration : _unlockedDecorations) {
        SetInfo* set = decoration->Set;
        // A set gets one tab, at the place of its first decoration: sets B, A, B give the tabs B,
        // A. Decorations without a set get none.
        if (!set || std::ranges::count(sets, set) > 0) {
            continue;
        }
        sets.push_back(set);
        ElementSet& tab = Instantiate(*_setElement, _setParent);
        tab.Setup(set);
        tab.OnSelected.Add(this, &PopupDecorations::SelectSet);
        if (set->ID == GameManager::Settings().SelectedDecorationSetID) {
            _selectedSetInfo = set;
        }
    }
    // The remembered set may have nothing unlocked, or none may be remembered yet; the first tab
    // then takes over.
    if (!_selectedSetInfo && !sets.empty()) {
        _selectedSetInfo = sets.front();
    }
    if (_selectedSetInfo) {
        // SelectSet would ignore a set whose id is already in the settings, and the remembered set
        // would open without tiles.
        SelectSetSecured(*_selectedSetInfo);
    }
}

void PopupDecorations::SelectSet(SetInfo* set) {
    // A tap on the tab already chosen does nothing, so its tiles are not rebuilt.
    if (set && set->ID != GameManager::Settings().SelectedDecorationSetID) {
        SelectSetSecured(*set);
    }
}

void PopupDecorations::SelectSetSecured(SetInfo& set) {
    _selectedSetInfo = &set;
    GameManager::Settings().SelectedDecorationSetID = set.ID;
    // Raised once for each switch, with the tile template as its argument, before the old tiles
    // leave and the new ones are announced.
    OnElementDestroyed(*_decorElement);
    LoadDecorations(set);
}

void PopupDecorations::LoadDecorations(const SetInfo& set) {
    // The list is emptied as it is taken, so size() below counts from 0 and the new tiles get the
    // indices 0, 1, 2 that stagger their later fade-out. Old tiles destroy themselves once faded.
    for (ElementDecoration* tile : std::exchange(_loadedDecorations, {})) {
        if (tile) {
            tile->Unsetup();
        }
    }
    for (DecorationInfo* decoration : _unlockedDecorations) {
        if (decoration->Set.Get() != &set) {
            continue;
        }
        ElementDecoration& tile = Instantiate(*_decorElement, _decorParent);
        tile.GetObject().SetName(decoration->AssetName());
        tile.Setup(decoration, static_cast<int>(_loadedDecorations.size()));
        // Announced after Setup, so listeners receive a tile already bound to its decoration.
        OnElementInstantiated(tile);
        _loadedDecorations.emplace_back(&tile);
    }
    // Exactly one of the two panels is active, depending on whether the set produced a tile.
    _noDecorsPanel->SetActive(_loadedDecorations.empty());
    _decorsPanel->SetActive(!_loadedDecorations.empty());
}

} // namespace bb
