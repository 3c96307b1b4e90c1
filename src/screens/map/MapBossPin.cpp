/*
 * Shows a boss level's collected and required token counts, and decides whether a tap opens the
 * token popup instead. OnFirstFrame takes the level from the play button first, because the other
 * methods rely on it. UpdateTokens then switches the _unaccessable object, whose active state is
 * what OverrideButton reads when the tap comes.
 */
#include "screens/map/MapBossPin.h"

#include "engine/ui/Text.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/TokenInfo.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/UI/levelstart/PopupNotEnoughTokens.h"

namespace bb {
namespace {

constexpr double SETTLE_SECONDS = 0.1;

// No biome counts as out of reach, and a biome without a token kind as open. With 10 needed, 9
// tokens are too few and 10 suffice.
bool IsUnaccessable(const BiomeInfo* biome, int tokens) {
    return !biome || (biome->TokenInfo && tokens < biome->TokensForLastLevel);
}

} // namespace

void MapBossPin::Describe(Type<MapBossPin>& type) {
    type.Field("_buttonPlay", &MapBossPin::_buttonPlay, Required)
        .Field("_amount", &MapBossPin::_amount, Required)
        .Field("_needed", &MapBossPin::_needed, Required)
        .Field("_unaccessable", &MapBossPin::_unaccessable);
}

void MapBossPin::OnFirstFrame() {
    _levelInfo = _buttonPlay->Level;
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(_levelInfo);
    _needed->SetText(std::to_string(biome ? biome->TokensForLastLevel : 0));
    _needed->GetObject().SetActive(biome && biome->TokenInfo);
    _buttonPlay->ShouldOverrideButton.Add(this, &MapBossPin::OverrideButton);
    PopupNotEnoughTokens::OnUpdate.Add(this, &MapBossPin::UpdateTokens);
    UpdateTokens();
}

Task<> MapBossPin::UpdateTokens() {
    const Ref<BiomeInfo> biome = LevelInfoExtensions::BiomeInfo(_levelInfo);
    Ref(_amount->GetObject().Parent())->SetActive(biome && biome->TokenInfo);
    // The display is switched at once, but the tokens are counted after the wait, so changes made
    // in that moment are included.
    co_await RealSeconds(SETTLE_SECONDS);
    const int tokens = biome ? LevelManager::Instance->Utils.GetCollectedTokensInBiome(biome) : 0;
    _amount->SetText(std::to_string(tokens));
    if (_unaccessable) {
        // A locked level keeps the marker off, and its tap is then left to the play button.
        _unaccessable->SetActive(!_buttonPlay->IsLocked() && IsUnaccessable(biome, tokens));
    }
}

bool MapBossPin::OverrideButton() {
    if (!_unaccessable || !_unaccessable->IsActiveSelf()) {
        return false;
    }
    // The gate's buy button takes its biome from the current level.
    LevelManager::Instance->CurrentLevelInfo = _levelInfo;
    PopupNotEnoughTokens::Show(_levelInfo);
    return true;
}

} // namespace bb
