/*
 * Switches a map pin's two groups of objects by whether its button's level is the golden one.
 * Enabling the pin or showing the button's details starts the refresh, which waits a frame first.
 * A golden pin then has the map scroll to it after a delay.
 */
#include "customisation/golden/MapPinGolden.h"

#include "customisation/golden/GoldenManager.h"
#include "engine/scene/Scene.h"
#include "levels/Level/LevelInfo.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/map/MapScroller.h"

namespace bb {

void MapPinGolden::Describe(Type<MapPinGolden>& type) {
    type.Field("_button", &MapPinGolden::_button, Required)
        .Field("_scrollToDelay", &MapPinGolden::_scrollToDelay)
        .Field("_showWhenGolden", &MapPinGolden::_showWhenGolden)
        .Field("_hideWhenGolden", &MapPinGolden::_hideWhenGolden);
}

void MapPinGolden::OnWake() {
    _button->OnDetailsShow.Add(this, [this](LevelInfo&) { Start(Refresh()); });
}

Routine MapPinGolden::Refresh() {
    // By then the button has been set up.
    co_await NextFrame();
    // The null test matters: with no golden level, a button without a level would compare equal.
    const bool isGolden = _button->Level && _button->Level == GoldenManager::GoldenLevelInfo;
    for (const Ref<Object>& object : _showWhenGolden) {
        object->SetActive(isGolden);
    }
    for (const Ref<Object>& object : _hideWhenGolden) {
        // A locked pin shows neither group unless it is golden.
        object->SetActive(!isGolden && !_button->IsLocked());
    }
    if (isGolden) {
        CallAfter(_scrollToDelay, "FocusOnThisPin", [this] { FocusOnThisPin(); });
    }
}

void MapPinGolden::FocusOnThisPin() const {
    const std::vector<MapScroller*> scrollers = Scenes::FindAll<MapScroller>();
    if (!scrollers.empty()) {
        scrollers.front()->ScrollTo(Position(), false);
    }
}

} // namespace bb
