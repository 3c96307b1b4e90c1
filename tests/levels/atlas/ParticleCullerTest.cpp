/*
 * Checks that particle systems save work, by stepping on alternate frames and by pausing outside
 * the camera's view, without losing particles once they are seen.
 */
#include "levels/atlas/ParticleCuller.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using ParticleCullerTest = EngineTest;

TEST_F(ParticleCullerTest, ASimulatorStepsEverySecondFrameByTheTimeOfBoth) {
    // At 16 frames a second and a rate of 16, one frame's time makes one particle. The first frame
    // steps alone, then the third and fifth each catch up on two: 1, 1, 3, 3, 5.
    FramesPerSecond = 16;
    Load("- {ParticleSystem: {Rate: 16, Life: 9}, ParticleSystemSimulator: {}}");
    for (const int expected : {1, 1, 3, 3, 5}) {
        Frame();
        EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), expected);
    }
}

TEST_F(ParticleCullerTest, ParticlesOutOfViewWaitUntilTheCameraComes) {
    Load(R"(
- {name: Eye, Camera: {}, ParticleSystemCulling: {}}
- {name: Near, ParticleSystem: {Rate: 20, Life: 9}, ParticleSystemSimulator: {}}
- {name: Far, at: [60, 0], ParticleSystem: {Rate: 20, Life: 9}, ParticleSystemSimulator: {}}
- {name: Asleep, active: false, at: [60, 0], ParticleSystem: {Rate: 20, Life: 9}, ParticleSystemSimulator: {}}
)");
    const auto& near = Find<ParticleSystem>("Near");
    const auto& far = Find<ParticleSystem>("Far");
    Advance(1);
    EXPECT_GT(near.ParticleCount(), 19);
    // Far gets a few particles before it is found to be out of view, then stands still for the
    // rest of the second.
    EXPECT_EQ(far.ParticleCount(), 2);
    EXPECT_FALSE(far.IsEnabled());

    Find("Eye").SetPosition({55, 0});
    Find("Asleep").SetActive(true);
    Advance(1);
    // Far goes on from its 2 particles and adds 20 in this second, so the wait itself is not made
    // up for.
    EXPECT_NEAR(far.ParticleCount(), 22, 2);
    EXPECT_NEAR(Find<ParticleSystem>("Asleep").ParticleCount(), 22, 2);
    EXPECT_FALSE(near.IsEnabled());

    Find("Near").Destroy();
    Frames(2);
    // Asleep joined when it was switched on, which made three. The destroyed Near must be dropped
    // from the list.
    EXPECT_EQ(Find<ParticleCuller>().Count(), 2);
}

} // namespace
} // namespace bb
