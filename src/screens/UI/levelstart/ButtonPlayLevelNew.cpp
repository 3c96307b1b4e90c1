/*
 * Runs a level button on the map and the details panel that slides out of it. Waking sets the
 * texts and lock marks and puts the panel in its hidden pose. ShowDetails closes any other open
 * panel, opens this one and schedules Hide; called again while open, it goes on to LoadLevel. The
 * static Shown links the buttons, so that one panel is open at a time, and StopPanel runs before
 * each new movement so that old tweens and the pending Hide cannot interfere.
 */
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/SoundGroup.h"
#include "engine/device/Haptics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Utils/Extensions.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/levelstart/LevelStart.h"

namespace bb {
namespace {

constexpr std::string_view AUTO_HIDE = "AutoHide";
constexpr float TILT_DEGREES = 5;
// The times of the panel's movements, in seconds.
constexpr float BEAT = 0.1f;
constexpr float SLIDE = 0.2f;
constexpr float GROW = 0.3f;

} // namespace

void ButtonPlayLevelNew::Describe(Type<ButtonPlayLevelNew>& type) {
    using Self = ButtonPlayLevelNew;
    type.Field("_levelInfo", &Self::Level)
        .Field("_panel", &Self::_panel)
        .Field("_grayed", &Self::_grayed)
        .Field("_locked", &Self::_locked)
        .Field("_unlocked", &Self::_unlocked)
        .Field("_completed", &Self::_completed)
        .Field("_title", &Self::_title)
        .Field("_index", &Self::_index)
        .Field("_autoHide", &Self::_autoHide)
        .Field("_canvasGroup", &Self::_canvasGroup)
        .Field("_playSound", &Self::_playSound)
        .Field("_positioning", &Self::_positioning)
        .Field("_shownPosition", &Self::_shownPosition)
        .Field("_hiddenPosition", &Self::_hiddenPosition)
        .Field("_hiddenScale", &Self::_hiddenScale)
        .Field("_hiddenScaleY", &Self::_hiddenScaleY)
        .Field("_smallMargin", &Self::_smallMargin)
        .Field("_largeMargin", &Self::_largeMargin)
        .Field("_layoutGroup", &Self::_layoutGroup)
        .Field("_onLevelLoad", &Self::_onLevelLoad)
        .Field("_isFlipped", &Self::_isFlipped)
        .Action("ShowDetails", &Self::ShowDetails)
        .Action("LoadLevel", &Self::LoadLevel);
}

void ButtonPlayLevelNew::OnWake() {
    // Without a level manager there are no rules to ask, so the marks stay as content set them and
    // _isLocked stays false.
    if (Level && LevelManager::Instance) {
        SetUpLook();
    }
    if (Level && _title) {
        _title->SetText(LocalisationManager::GetTranslation(Level->Name));
    }
    HideAtOnce();
}

void ButtonPlayLevelNew::SetUpLook() {
    if (_index) {
        _index->SetText(fmt::format("{}.", Level->DynamicIndexInLevelsList));
    }
    const LevelManagerUtils& rules = LevelManager::Instance->Utils;
    const bool isOpen = Level->IsUnlockedAtStart() || rules.IsLevelUnlocked(Level, false);
    // The hook can only add a lock; a false answer does not open a level that the rules keep shut.
    _isLocked = !isOpen || ShouldOverrideUnlocked.Ask(false);
    // Greyed takes more than locked: the biome must also have no unlocked level at all.
    Extensions::SetActive(_grayed,
                          _isLocked && !LevelInfoExtensions::HasUnlockedLevel(LevelInfoExtensions::BiomeInfo(Level)));
    Extensions::SetActive(_locked, _isLocked);
    Extensions::SetActive(_unlocked, !_isLocked);
    _isCompleted = !_isLocked && !rules.IsLevelCompleted(Level);
    Extensions::SetActive(_completed, !_isCompleted);
}

void ButtonPlayLevelNew::ShowDetails() {
    if (Shown.Get() == this) {
        LoadLevel();
        return;
    }
    // Hide clears Shown on the other button, so nothing counts as open if the override below takes
    // the tap.
    if (Shown) {
        Shown->Hide();
    }
    if (ShouldOverrideButton.Ask(false)) {
        return;
    }
    StopPanel();
    if (_panel) {
        LayOutPanel();
        SlidePanelOut();
    }
    if (_panel && Level) {
        OnDetailsShow(*Level);
    }
    Shown = this;
    CallAfter(_autoHide, AUTO_HIDE, &ButtonPlayLevelNew::Hide);
}

void ButtonPlayLevelNew::LoadLevel() {
    if (!Level || ShouldOverrideButton.Ask(false)) {
        return;
    }
    if (_isLocked) {
        // A locked level keeps its details open from here on, as the pending Hide is cancelled.
        CancelCall(AUTO_HIDE);
        Haptics::Play(HapticPattern::Failure);
        return;
    }
    LevelStart::LeaveMap(*Level, _playSound, GetObject());
    _onLevelLoad();
    LevelStart::Play(Level);
}

void ButtonPlayLevelNew::SetFlip(bool flipped) {
    // ButtonPlayLevelPanel calls this every frame while the details are open, so an unchanged side
    // must not restart the animation.
    if (flipped == _isFlipped) {
        return;
    }
    _isFlipped = flipped;
    if (Shown) {
        // Cleared first, because ShowDetails would otherwise take the call for a second tap and
        // load the level.
        Shown = nullptr;
        ShowDetails();
    }
}

void ButtonPlayLevelNew::LayOutPanel() {
    const float side = _isFlipped ? 1 : 0;
    // The panel hangs on the edge it grows from. A horizontal one has its hinge at (0, 0.5), or at
    // (1, 0.5) when flipped; a vertical one at (0.5, 0) or (0.5, 1).
    const Vec2 hinge = IsVertical() ? Vec2(0.5f, side) : Vec2(side, 0.5f);
    _panel->SetAnchors(hinge, hinge);
    _panel->SetPivot(hinge);
    _panel->SetAnchoredPosition(PanelPoint(_hiddenPosition));
    if (_layoutGroup) {
        // The large margin changes sides with the flip: by default 15 left and 3 right, then 3
        // left and 15 right.
        _layoutGroup->Padding.Left = static_cast<float>(_isFlipped ? _smallMargin : _largeMargin);
        _layoutGroup->Padding.Right = static_cast<float>(_isFlipped ? _largeMargin : _smallMargin);
    }
}

void ButtonPlayLevelNew::SlidePanelOut() {
    Object* panel = &_panel->GetObject();
    TweenAnchoredPosition(_panel, PanelPoint(_shownPosition), SLIDE);
    const Tween tilting = Tweens::Rotate(panel, Tilt(), BEAT);
    // Chained to the first turn, so the panel tilts for 0.1 s and straightens for 0.1 s, just as
    // long as the slide takes.
    Tweens::Rotate(panel, 0, BEAT).After(tilting);
    Tweens::Scale(panel, 1, GROW).SetEase(Ease::OutBack);
    if (_canvasGroup) {
        _canvasGroup->BlocksPointer = true;
        TweenAlpha(_canvasGroup, 1, BEAT);
    }
}

void ButtonPlayLevelNew::Hide() {
    StopPanel();
    if (_panel) {
        Object* panel = &_panel->GetObject();
        // The parts are timed to finish together after 0.4 s: the slide waits 0.1 and takes 0.3,
        // the scaling takes 0.4, and the fade waits 0.3 and takes 0.1. The tilt goes out and back
        // in 0.15 s each way and ends at 0.3.
        TweenAnchoredPosition(_panel, PanelPoint(_hiddenPosition), HIDE_DURATION).Delay(BEAT);
        Tweens::Rotate(panel, Tilt(), HIDE_DURATION / 2).Loops(2, Loop::Yoyo);
        Tweens::Scale(panel, {_hiddenScale, _hiddenScaleY}, HIDE_DURATION + BEAT).SetEase(Ease::InBack);
    }
    if (_canvasGroup) {
        // Set at once rather than after the fade, so a closing panel takes no more taps.
        _canvasGroup->BlocksPointer = false;
        TweenAlpha(_canvasGroup, 0, BEAT).Delay(HIDE_DURATION);
    }
    // Another button may be the open one by now, and its claim must stay.
    if (Shown.Get() == this) {
        Shown = nullptr;
    }
}

// Sets the pose that Hide ends in, without tweens, so the first opening starts from the same place
// as later ones.
void ButtonPlayLevelNew::HideAtOnce() {
    if (_panel) {
        _panel->GetObject().SetLocalRotation(0);
        _panel->SetAnchoredPosition(PanelPoint(_hiddenPosition));
        _panel->GetObject().SetLocalScale({_hiddenScale, _hiddenScaleY});
    }
    if (_canvasGroup) {
        _canvasGroup->BlocksPointer = false;
        _canvasGroup->Alpha = 0;
    }
}

void ButtonPlayLevelNew::StopPanel() {
    if (_panel) {
        Tweens::Kill(&_panel->GetObject());
    }
    // The fade is keyed to the canvas group and not to the panel's object, so it needs a kill of
    // its own.
    Tweens::Kill(_canvasGroup);
    CancelCall(AUTO_HIDE);
}

Vec2 ButtonPlayLevelNew::PanelPoint(float offset) const {
    Vec2 point = _panel->AnchoredPosition();
    // Only the sliding axis is replaced, and the other coordinate stays as it is. An offset of 28
    // gives 28, or -28 when flipped. _panel must be set.
    Along(point, IsVertical() ? Axis::Y : Axis::X) = _isFlipped ? -offset : offset;
    return point;
}

float ButtonPlayLevelNew::Tilt() const {
    return _isFlipped ? -TILT_DEGREES : TILT_DEGREES;
}

} // namespace bb
