/*
 * Picks one pin among its children, starts an endless pulse on it and moves the map there, by
 * page, by scrolling or both, depending on which of the two is set. This happens once, on the
 * first frame; OnDestroy ends the pulse, which has no end of its own.
 */
#include "screens/map/MapPinHighlighter.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/map/MapScroller.h"
#include "screens/map/MapSwiper.h"

namespace bb {

void MapPinHighlighter::Describe(Type<MapPinHighlighter>& type) {
    type.Field("_pulseLimits", &MapPinHighlighter::_pulseLimits)
        .Field("_pulseDuration", &MapPinHighlighter::_pulseDuration)
        .Field("_mapSwiper", &MapPinHighlighter::_mapSwiper)
        .Field("_mapScroller", &MapPinHighlighter::_mapScroller);
}

void MapPinHighlighter::OnFirstFrame() {
    const std::vector<ButtonPlayLevelNew*> pins = GetObject().GetAllInChildren<ButtonPlayLevelNew>();
    _pins.assign(pins.begin(), pins.end());
    if (!_pins.empty()) {
        // ChooseIndex returns 0 at the least, so it needs a list with at least one pin.
        Highlight(*_pins[ChooseIndex()]);
    }
}

void MapPinHighlighter::OnDestroy() {
    Tweens::Kill(_highlighted);
}

std::size_t MapPinHighlighter::ChooseIndex() const {
    const LevelManager* manager = LevelManager::Instance;
    const LevelInfo* previous = manager ? manager->PreviousLevelInfo.Get() : nullptr;
    if (!previous) {
        const auto firstLocked = std::ranges::find_if(_pins, &ButtonPlayLevelNew::IsLocked);
        // Takes the pin before the first locked one: with the first lock at index 3, that is 2.
        // With none locked it is the last pin, and with the very first one locked it is 0 instead
        // of -1. This relies on the pins being in level order.
        return std::max<std::ptrdiff_t>(firstLocked - _pins.begin() - 1, 0);
    }
    const LevelInfo* next = manager->PreviousLevelWasWon ? LevelInfoExtensions::NextLevelInfo(previous) : nullptr;
    const LevelInfo* target = next ? next : previous;
    const auto found = std::ranges::find_if(_pins, [&](const auto& pin) { return pin->Level.Get() == target; });
    std::size_t index = found == _pins.end() ? 0 : found - _pins.begin();
    // A target that is still locked gives way to the nearest open pin before it, or to the first
    // pin.
    while (index > 0 && _pins[index]->IsLocked()) {
        --index;
    }
    return index;
}

// A pin's first graphic is its face.
void MapPinHighlighter::Highlight(ButtonPlayLevelNew& pin) {
    if (const Graphic* face = pin.GetObject().GetInChildren<Graphic>()) {
        _highlighted = &face->GetObject();
        _highlighted->SetLocalScale(_pulseLimits);
        // With limits of (1, 1.2) the face goes from 1 wide and 1.2 tall to 1.2 wide and 1 tall,
        // and back.
        Tweens::Scale(_highlighted, {_pulseLimits.y, _pulseLimits.x}, _pulseDuration).Loops(Tween::FOREVER, Loop::Yoyo);
        if (const Mask* shine = _highlighted->GetInChildren<Mask>(Include::Inactive)) {
            shine->GetObject().SetActive(true);
        }
    }
    if (_mapSwiper) {
        _mapSwiper->MoveToNode(_mapSwiper->GetPageIndexFromLevelInfo(pin.Level));
    }
    if (_mapScroller) {
        _mapScroller->ScrollTo(pin.Position(), true);
    }
}

} // namespace bb
