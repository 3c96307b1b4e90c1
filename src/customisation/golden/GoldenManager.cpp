/*
 * Moves a single golden level through its life: picked among won story levels, flagged while it is
 * loaded, cleared when it is won. The static GoldenLevelInfo says which level it is, and two
 * shared values tell whether one exists and whether it is the current one. Level events drive the
 * second value, and the music and pickup hooks read it, so it has to be set at load, before the
 * level starts.
 */
#include "customisation/golden/GoldenManager.h"

#include "character/Pickups/CurrencyPickupSaved.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/Level/PlayLevelMusic.h"
#include "screens/UI/cutscene/ViewVideo.h"

namespace bb {

void GoldenManager::Describe(Type<GoldenManager>& type) {
    using Self = GoldenManager;
    type.Field("_isGoldenAvailable", &Self::_isGoldenAvailable, Required)
        .Field("_isCurrentLevelGolden", &Self::_isCurrentLevelGolden, Required)
        .Field("_currencyInfos", &Self::_currencyInfos)
        .Field("_curencyPickup", &Self::_curencyPickup)
        .Field("_music", &Self::_music);
}

std::vector<LevelInfo*> GoldenManager::CompletedLevels() {
    std::vector<LevelInfo*> levels;
    if (!LevelManager::Instance) {
        return levels;
    }
    for (const LevelSave& save : LevelManager::Instance->LevelSaves) {
        LevelInfo* level = LevelManager::Instance->Saver.GetLevelInfo(save);
        // A save may lead to no level, and a recorded time above zero is what counts as completed
        // here.
        if (level && level->IsStory() && save.Time > 0) {
            levels.push_back(level);
        }
    }
    return levels;
}

void GoldenManager::TurnGold() const {
    // With nothing to pick, the present golden level stays as it is.
    if (LevelInfo* level = Random::Pick(CompletedLevels())) {
        SetGoldenLevel(level);
    }
}

void GoldenManager::SetGoldenLevel(LevelInfo* level) const {
    GoldenLevelInfo = level;
    _isGoldenAvailable->SetValue(level != nullptr);
}

void GoldenManager::OnFirstFrame() {
    ViewVideo::OnForcedOvertakeFail.Add(this, &GoldenManager::OnForcedVideoOvertakeFail);
    PlayLevelMusic::OnStartMusic.Add(this, [this](AudioClip* clip) { return OnGetMusic(clip); });
    LevelManager::OnLevelLoad.Add(
        this, [this](LevelInfo& level) { _isCurrentLevelGolden->SetValue(&level == GoldenLevelInfo.Get()); });
    LevelManager::OnLevelUnload.Add(this, [this](LevelInfo&) { _isCurrentLevelGolden->SetValue(false); });
    LevelManager::OnLevelStart.Add(this, [this](LevelInfo&) { GildPickups(); });
    LevelManager::OnLevelEnd.Add(this, [this](LevelInfo& level, bool won) {
        // A loss leaves the level golden for another try, and the current-level value stays true
        // until the unload either way.
        if (won && &level == GoldenLevelInfo.Get()) {
            UnsetGoldenLevel();
        }
    });
}

AudioClip* GoldenManager::OnGetMusic(AudioClip* clip) const {
    return _isCurrentLevelGolden->Value() ? _music.Get() : clip;
}

void GoldenManager::GildPickups() const {
    if (!_isCurrentLevelGolden->Value()) {
        return;
    }
    // Inactive pickups are included so that ones switched on later are gilded too.
    for (CurrencyPickupSaved* pickup : Scenes::FindAll<CurrencyPickupSaved>(Include::Inactive)) {
        if (std::ranges::count(_currencyInfos, pickup->Info(), &Ref<CurrencyInfo>::Get) > 0) {
            pickup->TurnIntoExtraPickup(_curencyPickup);
        }
    }
}

} // namespace bb
