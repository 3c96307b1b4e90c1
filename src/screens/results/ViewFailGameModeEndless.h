#pragma once

#include "engine/scene/Layers.h"
#include "levels/Statistics/StatisticsData.h"
#include "screens/results/ViewFailGameMode.h"

namespace bb {

class ActorController;

// The continue row of the endless level. It reports the run, puts a new character into the level as it stands, and
// turns the fruit of a run that is given up into the continue currency.
class ViewFailGameModeEndless final : public ViewFailGameMode {
public:
    static void Describe(Type<ViewFailGameModeEndless>& type);

    bool IsRelevant() const override;
    bool CanContinue() const override { return true; }
    int Cost() const override;
    bool ReloadLevel() const override { return false; }

private:
    void OnWake() override;
    void OnDisable() override;
    void OnSetup() override;
    void Continue() override;
    void AfterContinue() override;

    bool IsContinuing() const;
    void EndContinue();
    Task<> OnLevelStart();
    Task<> OnActorPlaced(Ref<ActorController> actor);
    void FindSpawnPoint();
    void ShowSpawnPoint() const;
    void RestoreRun() const;

    Ref<CurrencyInfo> _fruitInfo;
    Ref<ValueInt> _conversionRate; // fruit for one of the continue currency
    Ref<ValueInt> _timeValue;
    float _actorXOffset = 0.5f;
    float _actorSpawnDelay = 0.5f;
    // Marks where the character will come, for the camera to follow.
    Ref<Object> _actorSpawnGO;
    LayerMask _groundLayerMask;

    Vec2 _spawnPoint{};
    bool _setUp = false;
    int _savedTime = 0;
    int _savedFruits = 0;
    decltype(StatisticsData::Prizes) _savedPrize;
};

} // namespace bb
