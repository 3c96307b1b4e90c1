/*
 * Plays skeleton animations and checks what their events set off: the puffballs' bursts in the
 * first test, and the entries of an event relay in the second.
 */
#include "character/levelfx/SkeletonEventRelay.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using SkeletonEffectsTest = EngineTest;

TEST_F(SkeletonEffectsTest, PuffballsBurstInTurnAfterThePause) {
    Load("- {use: PuffballRow}\n- {use: LevelOptimiser}");
    const auto stands = [](const char* name) { return Find(name).Find("Caps")->IsActive(); };
    // The pause is about five seconds: nothing has started at 4.9, and the first burst follows
    // within a second, while the second puffball still stands.
    Advance(4.9);
    EXPECT_EQ(Logged("animation started"), 0);
    ASSERT_TRUE(AdvanceUntil([&] { return !stands("First"); }, 1));
    EXPECT_TRUE(stands("Second"));
    EXPECT_GT(Find("First").GetInChildren<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_EQ(Find("Second").GetInChildren<ParticleSystem>()->ParticleCount(), 0);
    Advance(3);
    EXPECT_FALSE(stands("Second") || stands("Third"));
    EXPECT_EQ(Logged("animation completed"), 3);
}

TEST_F(SkeletonEffectsTest, ARelayFiresEveryMatchingEntryWhileEnabled) {
    // POP matches the event pop, so case is ignored, and an entry without a name matches as well;
    // fizz does not.
    Load(R"(
- name: Caps
  SkeletonGraphic: {Skeleton: PuffballSkeleton, Animation: animation}
  SkeletonEventRelayForGraphic:
    _skeletonGraphic: Caps
    _events:
      - {Name: POP, Event: [{target: Named, do: SetActive, with: false}]}
      - {Name: fizz, Event: [{target: Other, do: SetActive, with: false}]}
      - {Event: [{target: Any, do: SetActive, with: false}]}
- {name: Named}
- {name: Other}
- {name: Any}
)");
    Advance(0.5);
    EXPECT_FALSE(Find("Named").IsActive() || Find("Any").IsActive());
    EXPECT_TRUE(Find("Other").IsActive());
    EXPECT_EQ(Logged("SkeletonEventRelayForGraphic triggered on <b>Caps</b> by <b>pop</b>"), 5);

    Find<SkeletonEventRelay>().SetEnabled(false);
    // The animation has another second to raise events, but the disabled relay leaves the count at
    // 5.
    Advance(1);
    EXPECT_EQ(Logged("triggered on"), 5);
}

} // namespace
} // namespace bb
