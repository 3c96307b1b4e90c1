/*
 * Fades a pin in on its own page and out on others, and fills in lock state and time when the play
 * button announces its details. The _shown flag ties the parts together: CanvasGroupSetActive sets
 * it and the raycast filter reads it, so a pin that is still fading out already lets presses
 * through. The wake order matters, because the first call checks whether the pager's instance
 * exists.
 */
#include "screens/map/MapPin.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Utils/Extensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/map/MapSwiper.h"

namespace bb {

void MapPin::Describe(Type<MapPin>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("_buttonPlay", &MapPin::_buttonPlay)
        .Field("_canvasGroup", &MapPin::_canvasGroup, Required)
        .Field("_pageIndex", &MapPin::_pageIndex)
        .Field("_locked", &MapPin::_locked)
        .Field("_unlocked", &MapPin::_unlocked)
        .Field("_time", &MapPin::_time);
}

void MapPin::OnWake() {
    // Forced, because _shown already starts as false and the call would otherwise return without
    // setting the alpha.
    CanvasGroupSetActive(false, true, false);
    MapSwiper::OnNodeChange.Add(this,
                                [this](int index, Object&) { CanvasGroupSetActive(index == _pageIndex, false, true); });
    if (_buttonPlay) {
        _buttonPlay->OnDetailsShow.Add(this, &MapPin::OnDetailsShow);
    }
    _filteredRaycaster = GetObject().GetInParents<FilteredRaycaster>();
    if (!_filteredRaycaster) {
        Log::Error("No FilteredRaycaster in parent!");
        return;
    }
    _filteredRaycaster->AddFilter(this);
    Pins.emplace_back(this);
}

void MapPin::OnDestroy() {
    if (_filteredRaycaster) {
        _filteredRaycaster->RemoveFilter(this);
    }
    std::erase(Pins, Ref(this));
}

void MapPin::CanvasGroupSetActive(bool active, bool force, bool animate) {
    if (!force && active == _shown) {
        return;
    }
    // Without a pager there is no current page to wait for, so the pin stays shown whatever was
    // asked.
    _shown = active || !MapSwiper::Instance;
    const float alpha = _shown ? 1 : 0;
    Tweens::Kill(_canvasGroup);
    if (animate) {
        TweenAlpha(_canvasGroup, alpha, FADE_DURATION);
    } else {
        _canvasGroup->Alpha = alpha;
    }
}

void MapPin::OnDetailsShow(const LevelInfo& level) {
    Extensions::SetActive(_locked, _buttonPlay->IsLocked());
    Extensions::SetActive(_unlocked, !_buttonPlay->IsLocked());
    if (!_time) {
        return;
    }
    const LevelSave* save = LevelManager::Instance ? LevelManager::Instance->Saver.GetLevelSave(&level) : nullptr;
    // Zero stands for no time, and the display is hidden for it; 42 reads 42s.
    const int seconds = save && save->Unlocked ? save->Time : 0;
    _time->SetText(fmt::format("{}s", seconds));
    Ref(_time->GetObject().Parent())->SetActive(seconds > 0);
}

} // namespace bb
