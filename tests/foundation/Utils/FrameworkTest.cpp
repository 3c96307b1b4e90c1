/*
 * Covers small independent helpers: logging, a record of collected things, timers, a pool, index
 * and tick arithmetic, objects that share a group, delayed events and scene or parent changes. The
 * tests share no state of their own; each builds what it needs in code or from a short YAML text.
 * Where time matters, a test advances in steps that end just before and just after the moment of
 * interest.
 */
#include <cmath>

#include "engine/content/Content.h"
#include "foundation/Utils/DictionaryForScriptableWithID.h"
#include "foundation/Utils/FancyLogger.h"
#include "foundation/Utils/ObjectLifetime.h"
#include "foundation/Utils/SimplePool.h"
#include "foundation/Utils/Ticker.h"
#include "foundation/Utils/TimedAction.h"
#include "foundation/Utils/TransformHelpers.h"
#include "foundation/Utils/Utils.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

// Gives the record what it asks of a collectable thing: the object to hide and the info it belongs
// to, which may be null.
class Berry final : public Component, public IDictionaryForScriptableWithID {
public:
    Object& DictionaryTransform() const override { return GetObject(); }
    ScriptableWithID* DictionaryInfo() const override { return Info; }

    Ref<ScriptableWithID> Info;
};

using FrameworkTest = EngineTest;

// Doubled angle brackets mark the part to highlight; they become white bold tags within the red of
// an error.
TEST_F(FrameworkTest, ALogLineIsPrefixedAndHighlighted) {
    EXPECT_TRUE(FancyLogger::LogContent("lost <<it>>", true));
    EXPECT_EQ(LogLines.back(),
              "<color=#55aaff>CONTENT: </color><color=red>lost <color=white><b>it</b></color></color>");
}

TEST_F(FrameworkTest, CollectedThingsStayHiddenOnTheNextRun) {
    auto& item = Assets::Create<SetInfo>("Item");
    item.ID = "berry";
    std::vector<Berry*> berries;
    for (int i = 0; i < 200; ++i) {
        berries.push_back(&Object::Create("berry").Add<Berry>());
        // The first berry has no info, so it belongs to no key and must simply be passed over.
        berries.back()->Info = i > 0 ? &item : nullptr;
    }
    DictionaryForScriptableWithID record;
    // Text that is not JSON counts as an empty record.
    record.FillDictionary({&item}, "not json");
    // Berry 3 is collected twice and must be recorded once. After the reload three distinct
    // berries are hidden, which leaves 197 of 200.
    for (const int collected : {3, 1, 3, 190}) {
        berries[collected]->OnDictionaryActivated(*berries[collected]);
    }
    EXPECT_EQ(record.ToJson(), R"({"Keys":["berry"],"Values":["DBÿ"]})");
    record.FillDictionary({&item}, record.ToJson());
    EXPECT_EQ(Scenes::FindAll<Berry>().size(), 197);
    EXPECT_FALSE(berries[190]->GetObject().IsActive());
}

// A start under the running name is ignored: the 9 s request neither halts nor extends the first,
// which still fires after 1.1 s. Glide has another name, so it halts the second Slide halfway and
// that action never runs.
TEST_F(FrameworkTest, ATimedActionIsHaltedOnlyByAnotherName) {
    auto& timer = Object::Create("timer").Add<TimedAction>();
    std::string heard;
    timer.OnActionHalted.Add([&] { heard += "halted "; });
    timer.StartTimedAction(1, [&] { heard += "slid "; }, "Slide");
    Advance(0.5);
    timer.StartTimedAction(9, nullptr, "Slide");
    Advance(0.6);
    timer.StartTimedAction(1, [&] { heard += "slid "; }, "Slide");
    Advance(0.5);
    timer.StartTimedAction(0, [&] { heard += "glided"; }, "Glide");
    Advance(1);
    EXPECT_EQ(heard, "slid halted glided");
}

// Preload makes copies (1) and (2), and the destroyed (1) is skipped. Giving the same copy back
// twice stores it once, so the first spawn afterwards returns it and the next has to make copy
// (3).
TEST_F(FrameworkTest, ThePoolNeverHandsOutOneInstanceTwiceOrADestroyedOne) {
    Object& original = Object::Create("Icon");
    SimplePool::Preload(original, 2);
    Find("Icon (1)").DestroyNow();
    Object& first = SimplePool::Spawn(original, {1, 2});
    EXPECT_EQ(first.Name(), "Icon (2)");
    SimplePool::Despawn(&first);
    SimplePool::Despawn(&first);
    EXPECT_EQ(&SimplePool::Spawn(original, {}), &first);
    EXPECT_EQ(SimplePool::Spawn(original, {}).Name(), "Icon (3)");
}

// Looping must also work far below zero: -11 with 5 entries is -11 + 15 = 4. With a count of 0
// there is nothing to wrap by, and the index stays as it is.
TEST_F(FrameworkTest, IndicesWrapOrClamp) {
    const struct {
        int Index, Count;
        bool Loop;
        int Expected;
    } cases[] = {{-1, 5, true, 4}, {-1, 5, false, 0}, {5, 5, true, 0},
                 {5, 5, false, 4}, {-11, 5, true, 4}, {3, 0, true, 3}};
    for (auto [index, count, loop, expected] : cases) {
        Utils::ChangeIndex(index, count, loop);
        EXPECT_EQ(index, expected);
    }
}

// With the default interval of 1, the first second only equals it and gives no tick. The next
// makes 2, gives one tick and leaves 1. Adding 1.5 makes 2.5, which gives two ticks and leaves
// 0.5. An interval of 0 gives none instead of going on forever.
TEST_F(FrameworkTest, ATickNeedsMoreThanAWholeInterval) {
    Ticker ticker;
    EXPECT_EQ(ticker.UpdateTicks(1), 0);
    EXPECT_EQ(ticker.UpdateTicks(1), 1);
    EXPECT_EQ(ticker.UpdateTicks(1.5f), 2);
    EXPECT_EQ(Ticker(0).UpdateTicks(1), 0);
}

TEST_F(FrameworkTest, OnlyTheLatestMemberOfAGroupShows) {
    Load(R"(
        assets: {Group: {type: ScriptableTag}}
        scene:
          - {name: a, OnlyOneActive: {_key: Group}}
          - {name: b, OnlyOneActive: {_key: Group}}
          - {name: c, OnlyOneActive: {_key: Group}})");
    // Waits a second for the change to settle, then joins the names of all that are active with a
    // scale above zero. Two members showing together would give two letters and fail the
    // comparison.
    const auto shown = [&] {
        Advance(1);
        std::string names;
        for (const char* name : {"a", "b", "c"}) {
            names += Find(name).IsActive() && Find(name).LocalScale().x > 0 ? name : "";
        }
        return names;
    };
    EXPECT_EQ(shown(), "c");
    Find("c").SetActive(false);
    EXPECT_EQ(shown(), "b");
    // Switching off a, which the group already hides, doesn't take it out of the group. When b
    // goes, a is the one left to show, while c left for good when it was switched off.
    Find("a").SetActive(false);
    Find("b").SetActive(false);
    EXPECT_EQ(shown(), "a");
}

// Switching off after 0.5 s cancels the pending enable event, so Ever is never set. The disable
// event waits its own full second: nothing has changed after 0.9 s, and after 1.1 s Shown is
// false. Shown starts as true so that this can be seen.
TEST_F(FrameworkTest, ADelayedRelayIsCancelledByTheOppositeChange) {
    Load(R"(
        assets: {Shown: {type: ValueBool, _startWithDefault: true, _defaultValue: true}, Ever: {type: ValueBool}}
        scene:
          - name: relay
            LifecycleEventsEnableDisable:
              _delay: 1
              _onEnable: {asset: Ever, do: SetValue, with: true}
              _onEnableAndDisable: {asset: Shown, do: SetValue})");
    Advance(0.5);
    Find("relay").SetActive(false);
    Advance(0.9);
    EXPECT_TRUE(FindAsset<ValueBool>("Shown").Value());
    Advance(0.2);
    EXPECT_FALSE(FindAsset<ValueBool>("Shown").Value());
    EXPECT_FALSE(FindAsset<ValueBool>("Ever").Value());
}

TEST_F(FrameworkTest, AnObjectThatAsksToStayOutlivesASceneLoadThatReplacesEveryScene) {
    Load("scenes: {Next: [{name: newcomer}]}");
    Load("[{name: kept, DontDestroyMe: {}, children: [{name: part}]}, {name: plain}]");
    // These references turn empty when their object is destroyed, which is how the test tells what
    // outlived the load. The child has no component of its own to keep it and survives with its
    // parent.
    const Ref kept = &Find("kept");
    const Ref part = &Find("part");
    const Ref plain = &Find("plain");
    const SceneHandle load = Content::LoadScene("Next", LoadSceneMode::Single);
    ASSERT_TRUE(AdvanceUntil([&] { return load.IsDone(); }));
    Frame();
    ASSERT_TRUE(load.Succeeded());
    EXPECT_TRUE(Scenes::FindObject("newcomer"));
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(part);
    EXPECT_TRUE(kept->IsActive());
}

TEST_F(FrameworkTest, AnObjectTakenFromItsParentStaysWhereItWasAndNoLongerFollows) {
    Load(R"(
        scene:
          - name: slab
            at: [10, 4]
            rotation: 30
            children:
              - {name: embers, at: [2, 0], TransformAgent: {_transform: .}}
              - {name: mirrored, TransformNegateParentRotation: {}})");
    Advance(0.1);
    // The rotation may be given as -30 or as 330; the remainder by 360 treats them alike.
    EXPECT_NEAR(std::remainder(Find("mirrored").Rotation() + 30, 360.0f), 0, 1e-3);
    const Vec2 before = Find("embers").Position();
    Find<TransformAgent>().Unparent();
    EXPECT_EQ(Find("embers").Parent(), nullptr);
    EXPECT_NEAR(glm::distance(Find("embers").Position(), before), 0, 1e-4);
    // Moving the old parent far away shows that the link is really cut and not just the position
    // copied once.
    Find("slab").SetPosition({0, -20});
    EXPECT_NEAR(glm::distance(Find("embers").Position(), before), 0, 1e-4);
}

} // namespace
} // namespace bb
