/*
 * Measures a run: its time, tokens, distance and prizes. OnLevelStart makes a fresh Data, OnUpdate
 * moves the clock while _isPlaying holds, and StopRun fixes the results, either at the finish or
 * at the level's end. For a won run OnLevelEnd then writes the level's save, tells the listeners
 * and saves everything.
 */
#include "levels/Statistics/StatisticsManager.h"

#include "character/Actor/ActorController.h"
#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "customisation/Decoration/DecorationInfo.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

constexpr float HUNDREDTHS = 100;

bool CountsAsPrize(const ScriptableWithID& item) {
    return dynamic_cast<const CurrencyInfo*>(&item) || dynamic_cast<const DecorationInfo*>(&item) ||
           dynamic_cast<const CosmeticsInfo*>(&item);
}

} // namespace

void StatisticsManager::Describe(Type<StatisticsManager>& type) {
    type.Field("_timeValue", &StatisticsManager::_timeValue, Required)
        .Field("_timeValueX100", &StatisticsManager::_timeValueX100, Required)
        .Field("_tokenValue", &StatisticsManager::_tokenValue)
        .Field("_crystalInfo", &StatisticsManager::_crystalInfo);
}

bool StatisticsManager::HasToken(const std::string& key) const {
    // The tokens form one string without separators, and this is a plain substring search. Keys
    // must therefore be chosen so that none turns up inside another or across a join: after "ab"
    // and "cd", "bc" would be found as well.
    return _tokenValue && _tokenValue->Value().find(key) != std::string::npos;
}

void StatisticsManager::AddTokens(const std::string& key) {
    if (_tokenValue) {
        // Appends without looking for the key, so a caller that wants it stored once asks HasToken
        // first.
        _tokenValue->SetValue(_tokenValue->Value() + key);
    }
    OnAddToken(key);
}

void StatisticsManager::AddPrize(ScriptableWithID* item, int amount) {
    // Does not ask for _isPlaying: what is gained after the run has stopped still counts, as Data
    // stays until the next level start replaces it.
    if (!Data || !item) {
        return;
    }
    auto entry = std::ranges::find(Data->Prizes, item, [](const auto& prize) { return prize.first.Get(); });
    if (entry == Data->Prizes.end()) {
        // The search ended at the end of the list, so the new entry goes last and the order of
        // first gain is kept.
        entry = Data->Prizes.emplace(entry, item, 0);
    }
    // A negative amount lowers the total: 5 with -2 gives 3.
    entry->second = SaturatingAdd(entry->second, amount);
    OnPrizeChanged(*item, entry->second);
}

void StatisticsManager::ContinueLevel() {
    _isPlaying = true;
    // Moves the start back so that the clock goes on from the whole seconds shown: with 42 on it
    // at time 100, the start becomes 58.
    StartingTime = Time::Now() - _timeValue->Value();
}

void StatisticsManager::OnWake() {
    Instance = this;
    LevelManager::OnLevelStart.Add(this, &StatisticsManager::OnLevelStart);
    LevelManager::OnLevelEnd.Add(this, &StatisticsManager::OnLevelEnd);
    ActorController::OnActorSpawned.Add(this, &StatisticsManager::OnActorSpawned);
    PossessionManager::OnPossessionValueChangedBy.Add(this,
                                                      [this](ScriptableWithID& item, const Possession&, int change) {
                                                          if (CountsAsPrize(item)) {
                                                              AddPrize(&item, change);
                                                          }
                                                      });
}

void StatisticsManager::OnUpdate() {
    if (_isPlaying) {
        const double elapsed = Time::Now() - StartingTime;
        // The seconds are rounded but the hundredths are cut: 12.75 seconds give 13 here and 1275
        // below.
        _timeValue->SetValue(RoundToInt(elapsed));
        _timeValueX100->SetValue(FloorToInt(elapsed * HUNDREDTHS));
    }
}

void StatisticsManager::OnLevelStart() {
    StartingTime = Time::Now();
    _timeValueX100->SetValue(0);
    _timeValue->SetValue(0);
    _isPlaying = true;
    if (_tokenValue) {
        const LevelSave* save = LevelManager::CurrentSave();
        // Starts from the saved tokens, so that the string written back after a win still contains
        // them.
        _tokenValue->SetValue(save ? save->Tokens : "");
    }
    Data.emplace();
    // Fires after the new Data is in place, so listeners that read it see the empty run.
    OnDataReset();
}

// Until the run stops, the distance holds where it began.
void StatisticsManager::OnActorSpawned(ActorController& actor) {
    if (Data) {
        Data->TravelledDistance = actor.Position().x;
    }
    // The level ends only after an exit cutscene, which must not count as running time.
    actor.OnBeforeFinishing.Add(this, &StatisticsManager::StopRun);
}

void StatisticsManager::OnLevelEnd(const LevelInfo& level, bool win) {
    // Does nothing if the finish has already stopped the run; otherwise the measurements end here.
    StopRun();
    if (!win || !Data) {
        return;
    }
    LevelSave* save = LevelManager::Instance ? LevelManager::Instance->Saver.GetLevelSave(&level) : nullptr;
    if (save) {
        WriteWonRun(level, *save);
    }
    // Comes after the save is written, so listeners find this run in it, and SaveAll comes last to
    // take in the changes made before it.
    OnDataUpdated(*Data);
    SaveManager::SaveAll();
}

void StatisticsManager::StopRun() {
    // Lets just the first call through. TravelledDistance holds the starting x until then: a start
    // at 10 and an end at 250 give 240, and a second pass would turn that into 10.
    if (!std::exchange(_isPlaying, false) || !Data) {
        return;
    }
    const ActorController* actor = ActorController::Instance;
    // Taken from the hundredths, since _timeValue has lost the fraction: 4275 gives 42.75.
    Data->CompletionTime = static_cast<float>(_timeValueX100->Value()) / HUNDREDTHS;
    Data->TravelledDistance = actor ? actor->Position().x - Data->TravelledDistance : 0;
    if (_tokenValue) {
        Data->CollectedTokens = _tokenValue->Value();
    }
}

// The save keeps the latest time, not the best.
void StatisticsManager::WriteWonRun(const LevelInfo& level, LevelSave& save) {
    const float target = level.CompletionTime;
    const bool isFirstTime = save.Time <= 0;
    // Read before save.Time is overwritten below. A first win is measured against the level's
    // target instead: with a target of 60, a first run of 55 counts as better, but after a saved
    // 50 it does not.
    const float previous = isFirstTime ? target : static_cast<float>(save.Time);
    save.Tokens = Data->CollectedTokens;
    save.Time = RoundToInt(Data->CompletionTime);
    if (previous > Data->CompletionTime) {
        OnBetterTime(isFirstTime, Data->CompletionTime);
    }
    // Given once per save, and only by a level with a target. The rounded time is compared, so
    // 60.4 seconds still meet a target of 60. Without a PossessionManager the prize is not marked
    // as given, and a later win can still earn it.
    if (!save.Prize && target > 0 && target >= static_cast<float>(save.Time) && PossessionManager::Instance) {
        save.Prize = true;
        PossessionManager::Instance->AddPossession(_crystalInfo);
    }
}

} // namespace bb
