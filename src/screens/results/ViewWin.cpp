/*
 * Fills the win view whenever it is enabled and clears it when it is disabled. Setup chooses the
 * panels, schedules the token popup, raises OnEnabled and, last, loads the level's own win
 * template. Without a current level it does none of this.
 */
#include "screens/results/ViewWin.h"

#include "engine/content/Content.h"
#include "foundation/Utils/Extensions.h"
#include "foundation/Utils/HandleAutoReleaseExtensions.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoEffect.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/levelstart/PopupNotEnoughTokens.h"

namespace bb {

void ViewWin::Describe(Type<ViewWin>& type) {
    type.WakeOrder(99)
        .Field("_timePanel", &ViewWin::_timePanel)
        .Field("_tokensPanel", &ViewWin::_tokensPanel)
        .Field("_bossWinPanel", &ViewWin::_bossWinPanel)
        .Field("_templateParent", &ViewWin::_templateParent);
}

bool ViewWin::IsBossOutOfReach(const LevelInfo& level) {
    const LevelInfo* next = LevelInfoExtensions::NextLevelInfo(&level);
    // False without a next level or a biome. The comparison is strict: if 20 tokens are required,
    // 19 are too few and 20 are enough.
    const BiomeInfo* biome = LevelInfoExtensions::BiomeInfo(&level);
    return next && next->IsBoss() && biome &&
           LevelManager::Instance->Utils.GetCollectedTokensInBiome(biome) < biome->TokensForLastLevel;
}

void ViewWin::Setup() {
    LevelInfo* level = LevelManager::CurrentLevel();
    if (!level) {
        return;
    }
    // The template decides between two panels: the boss panel with one, the tokens panel without.
    const bool hasTemplate = level->WinTemplate.RuntimeKeyIsValid();
    Extensions::SetActive(_tokensPanel, !hasTemplate);
    Extensions::SetActive(_bossWinPanel, hasTemplate);
    Extensions::SetActive(_timePanel, level->CompletionTime > 0);
    SetNext(*level);
    OnEnabled(*level);
    LevelInfoUtils::OnShowViewWin(level);
    if (hasTemplate && _templateParent) {
        ShowWinTemplate(*level);
    }
}

void ViewWin::Unsetup() {
    // Cancels by the name that SetNext gave the call; otherwise the popup could still open after
    // the view has closed.
    CancelCall("ShowPopupNotEnoughTokensPopup");
    Extensions::DestroyAllChildren(_templateParent);
}

void ViewWin::SetNext(const LevelInfo& level) {
    if (IsBossOutOfReach(level)) {
        const Ref next = LevelInfoExtensions::NextLevelInfo(&level);
        CallAfter(GATE_DELAY, "ShowPopupNotEnoughTokensPopup", [next] { PopupNotEnoughTokens::Show(next); });
    }
}

void ViewWin::ShowWinTemplate(const LevelInfo& level) const {
    Extensions::DestroyAllChildren(_templateParent);
    const AssetHandle<Object> load = Content::LoadAsset(level.WinTemplate);
    // Blocks until the load has ended, so the result can be tested and used right below.
    load.WaitForCompletion();
    if (!load.Result()) {
        Log::Error("The win template of {} could not be loaded: {}", level.AssetName(), load.Error());
        return;
    }
    Object& instance = Instantiate(*load.Result(), _templateParent);
    // The asset has to last as long as the instance made from it, so its release is tied to the
    // instance's destruction.
    HandleAutoReleaseExtensions::ReleaseOnDestroy(load, instance);
    instance.SetLocalScale({1, 1});
}

} // namespace bb
