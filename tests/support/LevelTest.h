#pragma once

#include "character/Actor/ActorController.h"
#include "levels/Level/LevelManager.h"
#include "support/EngineTest.h"

namespace bb {

// The game's own managers and characters around a small catalogue. Chapter one: Meadow (One, Secret, Two, Big) and
// Cave (Three); chapter two: Peak (Four, Forever). Every level plays the scene given to Begin, on flat ground.
class LevelTest : public EngineTest {
protected:
    // `objects` is a YAML flow list's items; `assets` a flow map's entries, which may replace the catalogue's.
    void Begin(const std::string& objects = "", const std::string& assets = "");
    // Until the level has started and its character runs.
    void Play(const std::string& level = "One");
    void AwaitCharacter();
    // Until the run has ended.
    void End(void (ActorController::*outcome)());
    bool RunTo(float x);

    static LevelManager& Levels() { return *LevelManager::Instance; }
    static ActorController& Actor() { return *ActorController::Instance; }
    static LevelInfo* Info(const std::string& name) { return &FindAsset<LevelInfo>(name); }
    static LevelSave& SaveOf(const std::string& name);
    static int Held(const std::string& item);

    // Every game-event message so far.
    std::vector<std::string> Messages;
};

} // namespace bb
