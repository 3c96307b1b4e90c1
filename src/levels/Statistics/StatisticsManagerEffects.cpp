#include "levels/Statistics/StatisticsManagerEffects.h"

#include "levels/Level/LevelManager.h"

namespace bb {

namespace {
// Ahead of the statistics, so that the record is in the save before they write the files.
constexpr int WAKE_ORDER = -1;
} // namespace

void StatisticsManagerEffects::Describe(Type<StatisticsManagerEffects>& type) {
    type.WakeOrder(WAKE_ORDER).Field("_infosToSaveOnLevels", &StatisticsManagerEffects::_infosToSaveOnLevels);
}

void StatisticsManagerEffects::OnWake() {
    LevelManager::OnLevelStart.Add(this, &StatisticsManagerEffects::OnLevelStart);
    LevelManager::OnLevelEnd.Add(this, &StatisticsManagerEffects::OnLevelEnd);
}

void StatisticsManagerEffects::OnLevelStart() {
    if (const LevelSave* save = LevelManager::CurrentSave()) {
        _dictionary.FillDictionary(_infosToSaveOnLevels, save->CustomData);
    }
}

void StatisticsManagerEffects::OnLevelEnd() {
    if (LevelSave* save = LevelManager::CurrentSave()) {
        save->CustomData = _dictionary.ToJson();
        _dictionary.EmptyDictionary();
    }
}

} // namespace bb
