/*
 * Remembers a new best time when the statistics report it and later counts up to it on the win
 * screen. OnWake subscribes for good, so reports arrive while the object is inactive; Begin then
 * uses up the stored time.
 */
#include "screens/results/ViewWinPhaseTime.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Utils/Extensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/Statistics/StatisticsManager.h"

namespace bb {

void ViewWinPhaseTime::Describe(Type<ViewWinPhaseTime>& type) {
    type.Base<ViewWinPhase>()
        .Field("_timeText", &ViewWinPhaseTime::_timeText, Required)
        .Field("_firstBestTime", &ViewWinPhaseTime::_firstBestTime)
        .Field("_nextBestTime", &ViewWinPhaseTime::_nextBestTime)
        .Field("_duration", &ViewWinPhaseTime::_duration)
        .Field("_counterSound", &ViewWinPhaseTime::_counterSound);
}

void ViewWinPhaseTime::OnWake() {
    StatisticsManager::OnBetterTime.Add(this, [this](bool first, float time) {
        _shouldShow = true;
        _first = first;
        _time = time;
    });
    // A best time that was never shown must not turn up after a later win.
    LevelManager::OnLevelStart.Add(this, [this] { _shouldShow = false; });
    GetObject().SetActive(false);
}

void ViewWinPhaseTime::OnEnable() {
    Extensions::SetActive(_firstBestTime, _first);
    Extensions::SetActive(_nextBestTime, !_first);
    // Stays hidden until Begin has written the starting value, so that no older time is seen.
    _timeText->GetObject().SetActive(false);
}

void ViewWinPhaseTime::Begin() {
    // Only the last seconds are counted: 42.3 runs from 37.3, while 3.2 starts at 0 instead of
    // below it.
    const float from = std::max(_time - COUNTED_SECONDS, 0.0f);
    _timeText->GetObject().SetActive(true);
    SetTime(from);
    Tweens::Value(this, from, _time, _duration, [this](float seconds) { SetTime(seconds); });
    AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(_counterSound);
    // Cleared once shown, so that the same record is not counted up twice.
    _shouldShow = false;
    AutoHide();
}

void ViewWinPhaseTime::SetTime(float seconds) const {
    _timeText->SetText(fmt::format("{:.1f}s", seconds));
}

} // namespace bb
