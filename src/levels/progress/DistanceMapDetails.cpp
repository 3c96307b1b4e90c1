/*
 * Records where deaths happen in each level and colours the sections of the bar by their number.
 * OnWake loads the stored records and subscribes to the level's events; OnActorPlaced then sets
 * the current level and its span and builds the sections, and OnActorKilled adds a death. Refresh
 * recounts everything from the records after each change. New deaths stay in memory until
 * OnDestroy writes them, while Clear deletes the stored text at once.
 */
#include "levels/progress/DistanceMapDetails.h"

#include "character/Actor/ActorPlaceLocal.h"
#include "character/Objects/ActorKill.h"
#include "character/Objects/ActorWin.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "levels/progress/DistanceMapDetailsElement.h"

namespace bb {

namespace {

// The stored form of _dictionary, as two parallel lists: Values[i] is the record of the level
// whose ID is Keys[i].
struct SaveStruct {
    static void Describe(Type<SaveStruct>& type) {
        type.Field("Keys", &SaveStruct::Keys).Field("Values", &SaveStruct::Values);
    }

    std::vector<std::string> Keys;
    std::vector<DistanceMapDetailsSave> Values;
};

// "Spikes (2)" is one more "Spikes ".
std::string KindOf(const std::string& name) {
    // Cuts at the first bracket, so "Saw (big) (3)" becomes "Saw ". A name that ends with ")" but
    // has no "(" is kept whole, because substr then gets npos as its length.
    return name.ends_with(')') ? name.substr(0, name.find('(')) : name;
}

} // namespace

void DistanceMapDetailsSaveStruct::Describe(Type<DistanceMapDetailsSaveStruct>& type) {
    type.Field("Value", &DistanceMapDetailsSaveStruct::Value)
        .Field("Description", &DistanceMapDetailsSaveStruct::Description);
}

void DistanceMapDetailsSave::Describe(Type<DistanceMapDetailsSave>& type) {
    type.Field("Deaths", &DistanceMapDetailsSave::Deaths);
}

void DistanceMapDetails::Describe(Type<DistanceMapDetails>& type) {
    type.Field("Resolution", &DistanceMapDetails::Resolution)
        .Field("_template", &DistanceMapDetails::_template, Required)
        .Field("_parent", &DistanceMapDetails::_parent, Required)
        .Field("_maxDeathRelevance", &DistanceMapDetails::_maxDeathRelevance)
        .Field("_noDeathsColor", &DistanceMapDetails::_noDeathsColor)
        .Field("_deathsGradient", &DistanceMapDetails::_deathsGradient)
        .Action("Clear", &DistanceMapDetails::Clear);
}

void DistanceMapDetails::Clear() {
    Preferences::DeleteKey(SAVE_KEY);
    _dictionary.clear();
    Refresh();
}

void DistanceMapDetails::OnWake() {
    // Leaves before anything is loaded or subscribed, so other builds record nothing.
    if (!Device::IsDebugBuild()) {
        GetObject().SetActive(false);
        SetEnabled(false);
        return;
    }
    _isRecording = true;
    Load();
    // Deaths after the unload are ignored until a character is placed again.
    LevelManager::OnLevelUnload.Add(this, [this] { _currentLevel = nullptr; });
    ActorPlaceLocal::OnAwake.Add(this, [this](ActorPlaceLocal& spawner) { _actorPlacer = &spawner; });
    ActorPlaceLocal::OnActorPlaced.Add(this, &DistanceMapDetails::OnActorPlaced);
    ActorKill::OnActorKilled.Add(this, &DistanceMapDetails::OnActorKilled);
}

void DistanceMapDetails::OnDestroy() {
    // False where OnWake left early. Writing then would replace the stored deaths with an empty
    // list.
    if (!_isRecording) {
        return;
    }
    SaveStruct stored;
    for (const auto& [level, record] : _dictionary) {
        stored.Keys.push_back(level->ID);
        stored.Values.push_back(record);
    }
    Preferences::SetString(SAVE_KEY, Json::Write(stored));
}

void DistanceMapDetails::OnActorPlaced() {
    if (!_actorPlacer) {
        return;
    }
    _currentLevel = LevelManager::CurrentLevel();
    if (ActorWin::Instance) {
        LevelBeginning = _actorPlacer->Position().x;
        LevelLength = ActorWin::Instance->Position().x - LevelBeginning;
        BuildSections();
    }
    Refresh();
}

void DistanceMapDetails::OnActorKilled(const ActorKill& hazard) {
    if (_currentLevel) {
        RecordOf(*_currentLevel).Deaths.push_back({hazard.Position().x, KindOf(hazard.GetObject().Name())});
        Refresh();
    }
}

// What cannot be read, and a level that no longer exists, is skipped.
void DistanceMapDetails::Load() {
    const std::optional<SaveStruct> stored = Json::Read<SaveStruct>(Preferences::GetString(SAVE_KEY));
    if (!stored || !LevelInfoExtensions::IsLevelManagerValid()) {
        return;
    }
    const std::vector<LevelInfo*> levels = LevelManager::Instance->ChapterInfos->GetAllLevelInfos();
    // Stops at the shorter list, so a key without a value, or the reverse, is ignored.
    for (std::size_t i = 0; i < std::min(stored->Keys.size(), stored->Values.size()); ++i) {
        const auto level = std::ranges::find(levels, stored->Keys[i], &LevelInfo::ID);
        if (level != levels.end()) {
            RecordOf(**level) = stored->Values[i];
        }
    }
}

void DistanceMapDetails::BuildSections() {
    std::ranges::for_each(_parent->Children(), &Object::DestroyNow);
    _elements.clear();
    // Resolution is read here only, so a new value shows from the next time the character is
    // placed.
    for (int i = 0; i < Resolution; ++i) {
        _elements.emplace_back(&Instantiate(*_template, _parent.Get()));
        _elements.back()->GetObject().SetLocalScale({1, 1});
    }
}

void DistanceMapDetails::Refresh() {
    if (_elements.empty() || !_currentLevel) {
        return;
    }
    // Counts start from zero each time, since the loop below goes through all deaths of the level
    // again.
    for (DistanceMapDetailsElement* section : _elements) {
        section->Deaths = 0;
    }
    const int count = static_cast<int>(_elements.size());
    for (const DistanceMapDetailsSaveStruct& death : RecordOf(*_currentLevel).Deaths) {
        if (death.Value >= LevelBeginning) {
            // With 20 sections, a beginning of 10 and a length of 200, a death at 75 gives 65 * 20
            // / 200 = 6.5 and so section 6. A death at or past the finish is held to the last
            // section, as is every counted death when the length is not positive. Deaths before
            // the beginning are left out.
            const int index =
                LevelLength > 0 ? FloorToInt(double{death.Value - LevelBeginning} * count / LevelLength) : count;
            ++_elements[std::min(index, count - 1)]->Deaths;
        }
    }
    for (const DistanceMapDetailsElement* section : _elements) {
        // One death takes the gradient's start and _maxDeathRelevance its end: with 10, four
        // deaths weigh 3 / 9. Zero lies below that range and has its own colour.
        const float weight =
            InverseLerp(1, static_cast<float>(_maxDeathRelevance), static_cast<float>(section->Deaths));
        section->Show(section->Deaths == 0 ? _noDeathsColor : _deathsGradient.Evaluate(weight));
    }
}

// Finds the record by the level object itself, not by its ID, so Load has to turn stored IDs into
// levels first.
DistanceMapDetailsSave& DistanceMapDetails::RecordOf(LevelInfo& level) {
    for (auto& [known, record] : _dictionary) {
        if (known.Get() == &level) {
            return record;
        }
    }
    return _dictionary.emplace_back(&level, DistanceMapDetailsSave{}).second;
}

} // namespace bb
