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
    event(1);
    event(2);
    EXPECT_EQ(heard, "ar1a2n");
}

TEST(EventTest, AHookTakesTheLastAnswer) {
    Hook<int, int> hook;
    EXPECT_EQ(hook.Ask(-1, 5), -1);
    hook.Add([](int value) { return value + 1; });
    hook.Add([](int value) { return value * 2; });
    EXPECT_EQ(hook.Ask(-1, 5), 10);
}

TEST(EventTest, ARefStaysAKeyAfterItsTargetIsGone) {
    auto target = std::make_unique<Tracked>();
    const Ref key = target.get();
    const std::map<Ref<Tracked>, int> values{{key, 1}, {nullptr, 2}};
    target.reset();
    EXPECT_FALSE(key);
    EXPECT_EQ(values.at(key), 1);
}

} // namespace
} // namespace bb
