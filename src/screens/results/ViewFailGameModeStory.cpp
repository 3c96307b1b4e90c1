/*
 * Sells a continue from a reached checkpoint and, on a gold level, withholds the fruit of the
 * failed run. OnEnable takes the fruit out of the player's possessions at once and keeps the
 * amount in _amountToSave, from which Save can return it. _settled remembers how much of the run's
 * prize has been handled, so that several fails in one run don't take the same fruit twice.
 */
#include "screens/results/ViewFailGameModeStory.h"

#include "character/Checkpoint/CheckpointManager.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "screens/results/RunPrizes.h"

namespace bb {

void ViewFailGameModeStory::Describe(Type<ViewFailGameModeStory>& type) {
    type.Base<ViewFailGameMode>()
        .Field("_isGoldLevel", &ViewFailGameModeStory::_isGoldLevel, Required)
        .Field("_currecyForAd", &ViewFailGameModeStory::_currecyForAd, Required)
        .Field("_saveWithAdGO", &ViewFailGameModeStory::_saveWithAdGO, Required)
        .Field("_saveAmount", &ViewFailGameModeStory::_saveAmount, Required)
        .Field("_savedSound", &ViewFailGameModeStory::_savedSound)
        .Action("Save", &ViewFailGameModeStory::Save);
}

bool ViewFailGameModeStory::IsRelevant() const {
    const LevelInfo* level = LevelManager::CurrentLevel();
    return level && !level->IsEndless();
}

bool ViewFailGameModeStory::CanContinue() const {
    return CheckpointManager::Instance && CheckpointManager::Instance->Save.IsReached;
}

int ViewFailGameModeStory::Cost() const {
    return CheckpointManager::ContinueCost();
}

void ViewFailGameModeStory::Save() {
    // The exchange leaves 0 behind, so a second call adds no fruit.
    PossessionManager::Instance->AddPossession(_currecyForAd, std::exchange(_amountToSave, 0));
    AudioManagerForSoundGroups::PlaySoundGroupDataFXSecure(_savedSound);
    _saveWithAdGO->SetActive(false);
}

void ViewFailGameModeStory::OnWake() {
    ViewFailGameMode::OnWake();
    // A fresh start has no prizes, and a continue has those of its checkpoint.
    LevelManager::OnLevelPlayOrReplay.Add(this, [this] { _settled = std::min(_settled, RunPrize(_currecyForAd)); });
}

void ViewFailGameModeStory::OnEnable() {
    ViewFailGameMode::OnEnable();
    const int unsettled = _isGoldLevel->Value() ? RunPrize(_currecyForAd) - _settled : 0;
    // With a prize of 30 of which 10 are settled, 20 are open; a player who holds 15 loses 15.
    _amountToSave = Clamp(unsettled, 0, PossessionManager::Held(_currecyForAd));
    _saveWithAdGO->SetActive(_amountToSave > 0);
    if (_amountToSave <= 0) {
        return;
    }
    const std::string noun =
        LocalisationManager::GetTranslation(_amountToSave == 1 ? "GOLD_KEEP_FRUITS_ONE" : "GOLD_KEEP_FRUITS_MORE");
    _saveAmount->SetText(FormatText(LocalisationManager::GetTranslation("GOLD_KEEP_FRUITS_AD"), _amountToSave, noun));
    // Adds the whole open amount and not the capped one, so the part that the player no longer
    // held isn't claimed at the next fail.
    _settled += unsettled;
    PossessionManager::Instance->AddPossession(_currecyForAd, -_amountToSave);
}

} // namespace bb
