/*
 * Gathers what the level buttons do on the way into a level: feedback, unloading the map, the
 * analytics report and the start itself. It has no state; callers leave the map first and then
 * call Play.
 */
#include "screens/UI/levelstart/LevelStart.h"

#include "engine/device/Haptics.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Utils/ScenesHandler.h"
#include "levels/Level/LevelAnalyticsUtils.h"
#include "levels/Level/LevelManager.h"
#include "services/analytics/AnalyticsInterface.h"

namespace bb {

void LevelStart::LeaveMap(const LevelInfo& level, SoundGroup* sound, Object& button) {
    Haptics::Play(HapticPattern::Selection);
    AudioManagerForSoundGroups::PlaySoundGroupDataFX(sound, &button);
    ScenesHandler::UnloadMapScene();
    // Every button that leaves the map through here reports under this one event name.
    Report("ButtonPlayLevelNew", &level);
}

void LevelStart::Report(std::string_view event, const LevelInfo* level) {
    AnalyticsEventData data;
    LevelAnalyticsUtils::AddLevelName(data, level);
    AnalyticsInterface::SendEvent(event, data);
}

void LevelStart::Play(LevelInfo* level) {
    if (LevelManager::Instance) {
        LevelManager::Instance->PlayLevel(level);
    }
}

} // namespace bb
