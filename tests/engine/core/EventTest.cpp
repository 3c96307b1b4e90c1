/*
 * Checks what becomes of an event's subscriptions when listeners are added, removed, copied, or
 * lose their owner while the event is in use. Listeners append to a string or add to a counter, so
 * one comparison shows who was called and in what order. A subscription added with an owner ends
 * when that owner is removed or destroyed.
 */
#include "engine/core/Calendar.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

TEST(EventTest, ARaiseReachesThoseSubscribedWhenItBeganUnlessTheirOwnerIsGone) {
    Event<int> event;
    Tracked removed;
    auto destroyed = std::make_unique<Tracked>();
    std::string heard;
    event.Add([&](int) {
        heard += "a";
        event.Remove(&removed);
        destroyed.reset();
        event.Add([&] { heard += "n"; });
    });
    event.Add(&removed, [&] { heard += "r"; });
    event.Add(destroyed.get(), [&] { heard += "d"; });
    event.Add([] { throw std::runtime_error("a faulty listener"); });
    event.Add([&](int value) { heard += std::to_string(value); });
    // The first raise gives "a", then "r" although its owner was just removed, skips "d" because
    // its owner is destroyed, gets past the throw and gives "1". "n" subscribed too late for it
    // and is first heard at the end of the second.
    event(1);
    event(2);
    EXPECT_EQ(heard, "ar1a2n");
}

TEST(EventTest, ACopyKeepsItsOwnSubscriptionsAndEndedOnesAreLeftOutHoweverMany) {
    Event<> event;
    std::vector<std::unique_ptr<Tracked>> owners;
    int heard = 0;
    for (int i = 0; i < 100; ++i) {
        owners.push_back(std::make_unique<Tracked>());
        event.Add(owners.back().get(), [&] { ++heard; });
        // Every other owner is gone before the next subscribes.
        if (i % 2 == 1) {
            owners.back().reset();
        }
    }
    Event<> copy = event;
    copy.Add([&] { heard += 1000; });
    copy.Remove(owners.front().get());
    event();
    // Only the 50 owners with an even index are left.
    EXPECT_EQ(heard, 50);
    heard = 0;
    copy();
    // The copy lost owner 0 and gained a listener worth 1000: 49 + 1000.
    EXPECT_EQ(heard, 1049);
    for (auto& owner : owners) {
        owner.reset();
    }
    EXPECT_FALSE(event.HasListeners());
    EXPECT_TRUE(copy.HasListeners());
}

TEST(EventTest, AHookTakesTheLastAnswer) {
    Hook<int, int> hook;
    EXPECT_EQ(hook.Ask(-1, 5), -1);
    hook.Add([](int value) { return value + 1; });
    hook.Add([](int value) { return value * 2; });
    // Both listeners are given 5, not each other's answer: 6 is replaced by 5 * 2.
    EXPECT_EQ(hook.Ask(-1, 5), 10);
}

TEST(EventTest, ARefStaysAKeyAfterItsTargetIsGone) {
    auto target = std::make_unique<Tracked>();
    const Ref key = target.get();
    const std::map<Ref<Tracked>, int> values{{key, 1}, {nullptr, 2}};
    target.reset();
    EXPECT_FALSE(key);
    // The dead key must still find its own entry, not that of the null key.
    EXPECT_EQ(values.at(key), 1);
}

} // namespace
} // namespace bb
