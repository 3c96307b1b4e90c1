/*
 * Listens to the manager's two failure events and handles both in the same way, through GiveUp:
 * log the level, send the player home, lift the cover.
 */
#include "levels/Level/LevelManagerHelper.h"

#include "engine/ui/GameEventMessage.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

void GiveUp(fmt::format_string<std::string> line, const LevelInfo& level) {
    Log::Error(line, fmt::format("{} ({})", level.AssetName(), level.TypeName()));
    // Home is asked for first, while the cover can still hide the change of screen.
    GameEventMessage::Send("Main");
    ScenesHandler::PopupSetActive(false);
}

} // namespace

void LevelManagerHelper::Describe(Type<LevelManagerHelper>& type) {
    type.Field("_manager", &LevelManagerHelper::_manager, Required);
}

void LevelManagerHelper::OnWake() {
    _manager->OnLevelDownloadFailed.Add(this,
                                        [](const LevelInfo& level) { GiveUp("Level download failed: {0}", level); });
    _manager->OnLevelLoadFailed.Add(this, [](const LevelInfo& level) { GiveUp("Level load failed: {0}", level); });
}

} // namespace bb
