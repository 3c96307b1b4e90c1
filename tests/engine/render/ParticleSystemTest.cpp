/*
 * Particle counts, a picture and object lifetime are checked after set stretches of engine time,
 * so each expected value follows from rate, speed, gravity and life.
 */
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstFliesFallsAndRemovesItsObject) {
    AddSprite("dot", {16, 16, WHITE_PIXEL});
    Load(R"(
- name: Puff
  ParticleSystem: {Sprite: dot, Loop: false, Duration: 0.1, Burst: 3, Life: 2, Speed: 4, Direction: 0, Spread: 0,
                   Gravity: 4, Size: 1, Colors: ["#00ff00"], WhenDone: Destroy}
)");
    const Ref<Object> puff = &Find("Puff");
    Frame();
    // Particles already born stay behind when their object moves.
    puff->SetPosition({-50, 0});
    Advance(1);
    EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), 3);
    // After one second, 4 across and half of 4 down.
    EXPECT_TRUE(Shows(TakePicture(), {4, -2}, GREEN_PIXEL));
    Advance(1.1);
    EXPECT_FALSE(puff);
}

TEST_F(ParticleSystemTest, PlaysPausesStepsAndStopsWithItsChildren) {
    Load(R"(
- name: Fire
  ParticleSystem: {Rate: 10, Life: 5, PlayOnEnable: false}
  children: [{name: Smoke, ParticleSystem: {Rate: 20, Life: 5, PlayOnEnable: false}}]
)");
    auto& fire = Find<ParticleSystem>("Fire");
    const auto& smoke = Find<ParticleSystem>("Smoke");
    Advance(1);
    EXPECT_FALSE(fire.IsPlaying());
    fire.Play();
    Advance(1.02);
    fire.Pause();
    Advance(1);
    EXPECT_EQ(fire.ParticleCount(), 10);
    fire.Simulate(0.5f);
    EXPECT_EQ(fire.ParticleCount(), 15);
    // Pause and Simulate reach only the parent: the child ran on for 2.02 seconds at 20 a second.
    EXPECT_EQ(smoke.ParticleCount(), 40);

    fire.Play();
    fire.Stop();
    Advance(1);
    EXPECT_EQ(smoke.ParticleCount(), 40);
    // With the second before, this outlasts the 5-second life of the last particles born before
    // Stop.
    Advance(4.1);
    EXPECT_FALSE(fire.IsPlaying() || smoke.IsPlaying());
}

} // namespace
} // namespace bb
