#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"
#include "levels/Statistics/StatisticsData.h"

namespace bb {

class ActorController;
class CurrencyInfo;
class LevelInfo;
struct LevelSave;

// Measures the current run and, when it is won, writes it into the level's save.
class StatisticsManager final : public Component {
public:
    static void Describe(Type<StatisticsManager>& type);

    static inline Ref<StatisticsManager> Instance;
    static inline Event<> OnDataReset;
    static inline Event<const std::string&> OnAddToken;
    // With the item's new total in this run.
    static inline Event<ScriptableWithID&, int> OnPrizeChanged;
    // Whether there was no earlier time, and the run's time.
    static inline Event<bool, float> OnBetterTime;
    // A won run is in its save, and the files are about to be written.
    static inline Event<const StatisticsData&> OnDataUpdated;

    bool HasToken(const std::string& key) const;
    void AddTokens(const std::string& key);
    void AddPrize(ScriptableWithID* item, int amount);
    // Lets the clock run on from its last whole second.
    void ContinueLevel();

    // The current run or the last one; none before the first level.
    std::optional<StatisticsData> Data;
    // The game time at which the run's clock read 0.
    double StartingTime = 0;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLevelStart();
    void OnActorSpawned(ActorController& actor);
    void OnLevelEnd(const LevelInfo& level, bool win);
    void StopRun();
    void WriteWonRun(const LevelInfo& level, LevelSave& save);

    Ref<ValueInt> _timeValue;
    Ref<ValueInt> _timeValueX100;
    Ref<ValueString> _tokenValue;
    Ref<CurrencyInfo> _crystalInfo;
    bool _isPlaying = false;
};

} // namespace bb
