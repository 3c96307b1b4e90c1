#include "levels/Level/LevelManagerHelper.h"

#include "engine/ui/GameEventMessage.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

void GiveUp(std::string_view step, const LevelInfo& level) {
    Log::Error("Level {} failed: {} ({})", step, level.AssetName(), level.TypeName());
    GameEventMessage::Send("Main");
    ScenesHandler::PopupSetActive(false);
}

} // namespace

void LevelManagerHelper::Describe(Type<LevelManagerHelper>& type) {
    type.Field("_manager", &LevelManagerHelper::_manager, Required);
}

void LevelManagerHelper::OnWake() {
    _manager->OnLevelDownloadFailed.Add(this, [](const LevelInfo& level) { GiveUp("download", level); });
    _manager->OnLevelLoadFailed.Add(this, [](const LevelInfo& level) { GiveUp("load", level); });
}

} // namespace bb
