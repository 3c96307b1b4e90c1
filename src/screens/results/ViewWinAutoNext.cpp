/*
 * Slides a panel in, counts down on it and plays the next level when the time is up. OnEnable
 * shows it if a next story level is available and otherwise switches the object off. OnUpdate does
 * nothing until the slide-in has completed and set _counting, and OnDisable clears that flag, so
 * enabling again starts from the full time.
 */
#include "screens/results/ViewWinAutoNext.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "levels/Level/LevelManager.h"

namespace bb {

void ViewWinAutoNext::Describe(Type<ViewWinAutoNext>& type) {
    type.Field("_secondsToNext", &ViewWinAutoNext::_secondsToNext)
        .Field("_startPosition", &ViewWinAutoNext::_startPosition)
        .Field("_endPosition", &ViewWinAutoNext::_endPosition)
        .Field("_fill", &ViewWinAutoNext::_fill, Required)
        .Field("_count", &ViewWinAutoNext::_count, Required)
        .Field("_delay", &ViewWinAutoNext::_delay)
        .Field("_duration", &ViewWinAutoNext::_duration)
        .Action("Stop", &ViewWinAutoNext::Stop);
}

void ViewWinAutoNext::Stop() {
    // Ends the countdown and the running tween first, so that neither works against the slide out.
    OnDisable();
    SlideTo(_startPosition).SetEase(Ease::InOutQuad).OnComplete(this, [this] { GetObject().SetActive(false); });
}

void ViewWinAutoNext::OnEnable() {
    const LevelInfo* level = LevelManager::CurrentLevel();
    if (level && LevelManager::Instance->Utils.IsNextStoryLevelAvailable(level, false)) {
        Show();
    } else {
        GetObject().SetActive(false);
    }
}

void ViewWinAutoNext::OnDisable() {
    Tweens::Kill(&GetObject());
    _counting = false;
}

void ViewWinAutoNext::OnUpdate() {
    if (!_counting) {
        return;
    }
    _timer += Time::Delta();
    if (_timer >= _secondsToNext) {
        // Cleared before the call, so the next level is requested once.
        _counting = false;
        LevelManager::Instance->PlayNextLevel();
        return;
    }
    // Rounds up to whole seconds: of 5, a timer of 0.2 shows 5 and one of 4.5 shows 1. The lower
    // bound of 1 keeps a timer of 0 from showing 6.
    _count->SetText(fmt::format("{}", _secondsToNext + 1 - std::max(std::ceil(_timer), 1.0f)));
    _fill->FillAmount = 1 - InverseLerp(0, _secondsToNext, _timer);
}

void ViewWinAutoNext::Show() {
    _timer = 0;
    _count->SetText(fmt::format("{}", _secondsToNext));
    _fill->FillAmount = 1;
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _startPosition});
    SlideTo(_endPosition).SetEase(Ease::OutBack).Delay(_delay).OnComplete(this, [this] { _counting = true; });
}

Tween ViewWinAutoNext::SlideTo(float height) const {
    RectTransform& rect = RectTransform::Of(GetObject());
    return TweenAnchoredPosition(&rect, {rect.AnchoredPosition().x, height}, _duration);
}

} // namespace bb
