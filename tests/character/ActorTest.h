#pragma once

#include <gmock/gmock.h>

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "support/EngineTest.h"

namespace bb {

// A plain character on flat ground that ends at x = 100. It runs at 10 and a jump takes it 2.3 high in 0.8 s.
class ActorTest : public EngineTest {
protected:
    // Loads the level's objects, then places the character and notes its states.
    ActorController& Spawn(const std::string& objects = "[]", Vec2 at = {});
    // The same, and lets it get going.
    ActorController& SpawnRunning(const std::string& objects = "[]");
    ActorController& AddRunner(Vec2 at);

    bool RunTo(float x, double seconds = 15);
    bool AdvanceUntilState(ActorState state, double seconds = 5);
    // The greatest height of the feet over that time.
    float ApexWithin(double seconds);
    void GrantFeatures();

    Ref<ActorController> Actor;
    std::vector<ActorState> States;
};

} // namespace bb
