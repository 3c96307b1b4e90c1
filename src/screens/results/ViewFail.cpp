/*
 * Carries out a continue that one of the screen's rows has sold. Setup announces OnSetup so that
 * the rows can fill themselves in; a row that has taken its payment calls Continue.
 */
#include "screens/results/ViewFail.h"

#include "character/Checkpoint/CheckpointManager.h"
#include "engine/ui/Text.h"
#include "levels/Level/LevelManager.h"
#include "screens/results/SendLevelEvent.h"

namespace bb {

void ViewFail::Describe(Type<ViewFail>& type) {
    type.Base<FailScreen>()
        .Field("_livesCurrent", &ViewFail::_livesCurrent, Required)
        .Field("_continueSameActor", &ViewFail::_continueSameActor, Required)
        .Field("_timeValue", &ViewFail::_timeValue, Required)
        .Field("_timeAmount", &ViewFail::_timeAmount, Required);
}

std::string ViewFail::FormatTime(int seconds) {
    const std::string full =
        fmt::format("{}d {:02}h{:02}m{:02}s", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    // 65 seconds give "0d 00h01m05s", cut at the first other character to "1m05s". Zero has no
    // such character, and the result is empty.
    return full.substr(std::min(full.find_first_not_of(" 0dhms"), full.size()));
}

void ViewFail::Continue(bool reloadLevel) {
    BlockClicks(true);
    // The life, the kept character and the checkpoint are all set before the level is replayed.
    _livesCurrent->SetValue(1);
    _continueSameActor->SetValue(true);
    SendLevelEvent("Continue");
    if (reloadLevel) {
        CheckpointManager::UseCheckpoint();
        LevelManager::Instance->ReplayLevel();
    }
    FadeCharacter();
    OnContinue();
}

void ViewFail::Setup() {
    Play(&FailScreenActor::PointAct);
    _timeAmount->SetText(FormatTime(_timeValue->Value()));
    OnSetup();
}

} // namespace bb
