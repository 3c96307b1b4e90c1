/*
 * Checks the order in which components wake, run and end, and what happens to references when
 * objects are copied, moved or destroyed. Components write each callback into a shared diary, and
 * a test loads a scene, runs frames or changes the tree, then compares the diary with the exact
 * order expected. Take empties the diary, so a list covers what happened since the one before it.
 */
#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using testing::ElementsAre;

std::vector<std::string> diary;

class Diarist : public Component {
public:
    static void Describe(Type<Diarist>& type) {
        type.Field("Friend", &Diarist::Friend).Field("Woke", &Diarist::Woke).Field("Updated", &Diarist::Updated);
    }

    Ref<Diarist> Friend;
    DesignerEvent Woke;
    DesignerEvent Updated;

private:
    void Note(const char* what) const { diary.push_back(GetObject().Name() + " " + what); }
    void OnWake() override {
        Note("wake");
        // The note comes first, so whatever the handlers cause stands after it in the diary.
        Woke();
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override {
        Note("update");
        Updated();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class EarlyDiarist final : public Diarist {
public:
    // Takes over the fields of the base; the negative order puts it before a plain Diarist
    // wherever it stands in the scene.
    static void Describe(Type<EarlyDiarist>& type) { type.Base<Diarist>().WakeOrder(-5); }
};

class LifecycleTest : public EngineTest {
protected:
    // Scenes name these types, so they are registered before a test loads one.
    LifecycleTest() { TypeRegistry::Shared().Add<Diarist>().Add<EarlyDiarist>(); }
    static std::vector<std::string> Take() { return std::exchange(diary, {}); }
};

TEST_F(LifecycleTest, WakeOrderGovernsWakingUpdatingAndReEnabling) {
    Load("[{name: top, children: [{name: a, Diarist: {}}, {name: b, EarlyDiarist: {}}]}]");
    Frame();
    // Each object is enabled right after it wakes, but all first-frame calls come before any
    // update.
    EXPECT_THAT(Take(),
                ElementsAre("b wake", "b enable", "a wake", "a enable", "b first", "a first", "b update", "a update"));
    Find("top").SetActive(false);
    Find("top").SetActive(true);
    Frame();
    // Disabling follows the tree and enabling follows the wake order. Neither waking nor the first
    // frame is repeated.
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "b enable", "a enable", "b update", "a update"));
}

TEST_F(LifecycleTest, InactiveObjectsSleepAndDisabledComponentsOnlyWake) {
    Load("[{name: a, active: false, Diarist: {}}, {name: b, Diarist: {enabled: false}}]");
    Frame();
    EXPECT_THAT(Take(), ElementsAre("b wake"));
    // It has not woken, so its end leaves nothing in the diary.
    Find("a").Destroy();
    Find<Diarist>("b").SetEnabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("b enable", "b first", "b update"));
}

TEST_F(LifecycleTest, HandlersMayChangeTheTreeUnderTheirOwnFeet) {
    Load(R"(
        - {name: a, Diarist: {Woke: {do: SetActive, with: false}}}
        - {name: b, Diarist: {Updated: [{target: c, do: Diarist.SetEnabled, with: false}, {do: Destroy}]}}
        - {name: c, Diarist: {}})");
    const Ref b = &Find("b");
    Frames(2);
    // Object a is switched off while waking and so is not enabled. In the first update b disables
    // c before c's turn, then destroys itself; the second frame adds nothing.
    EXPECT_THAT(Take(), ElementsAre("a wake", "b wake", "b enable", "c wake", "c enable", "b first", "c first",
                                    "b update", "c disable", "b disable", "b destroy"));
    EXPECT_FALSE(b);
}

TEST_F(LifecycleTest, QuittingDisablesEverythingBeforeDestroyingAnything) {
    Load("[{name: a, Diarist: {}}]");
    Load("[{name: b, Diarist: {}}]");
    // Drops the notes of waking. The second Load has left the first scene in place, so both
    // objects are there to quit.
    Take();
    Quit();
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(LifecycleTest, ACopyRefersToItsOwnPartsAndSharesOutsiders) {
    Load(R"(
        - {name: pair, Diarist: {Friend: inner, Updated: {target: inner, do: SetActive, with: false}},
           children: [{name: inner, Diarist: {Friend: outsider}}]}
        - {name: outsider, at: [10, 0], Diarist: {}})");
    // The new parent stands at (10, 0), yet the copy lands at (3, 4): the place given is in the
    // world, not relative to the parent.
    Diarist& copy = Instantiate(Find<Diarist>("pair"), Vec2{3, 4}, 0.0f, &Find("outsider"));
    EXPECT_EQ(copy.Position(), Vec2(3, 4));
    EXPECT_EQ(copy.Friend->GetObject().Parent(), &copy.GetObject());
    EXPECT_EQ(copy.Friend->Friend.Get(), &Find<Diarist>("outsider"));
    // The event's target was redirected like the Friend reference, so the copy's inner object goes
    // to sleep and the original's stays awake.
    copy.Updated();
    EXPECT_FALSE(copy.Friend->GetObject().IsActive());
    EXPECT_TRUE(Find("pair").Find("inner")->IsActive());
}

TEST_F(LifecycleTest, TemplatesStayDormantAndKeptObjectsOutliveTheirScene) {
    Scene& scene =
        Load("{templates: {Ghost: {Diarist: {}}}, scene: [{name: host, Diarist: {Friend: {template: Ghost}}}]}");
    // The template itself does not appear here, as it has not woken.
    EXPECT_THAT(Take(), ElementsAre("host wake", "host enable"));
    const Ref kept = &Instantiate(*Find<Diarist>("host").Friend);
    const Ref lost = &Instantiate(*Template::Find("Ghost"));
    // Both copies were made alike; this call alone decides which one outlives the unloading.
    kept->GetObject().KeepAcrossScenes();
    Scenes::Unload(scene);
    Frame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlaceAndRefusesCycles) {
    Load("[{name: a, at: [5, 1], rotation: 90, scale: [-2, 2]}, {name: b, at: [1, 2], rotation: 10}]");
    Object& b = Find("b");
    b.SetParent(&Find("a"));
    EXPECT_NEAR(glm::distance(b.Position(), {1, 2}), 0, 1e-5);
    // The parent is turned, scaled and mirrored, so b's own x axis must still point 10 degrees up
    // and keep its length.
    EXPECT_NEAR(glm::distance(b.ToWorld({1, 0}) - b.Position(), Rotated({1, 0}, 10)), 0, 1e-5);
    Find("a").SetLocalPosition({6, 1});
    EXPECT_NEAR(b.Position().x, 2, 1e-5);
    // Object b is already a child of a, so the call changes nothing and a stays without a parent.
    Find("a").SetParent(&b);
    EXPECT_EQ(Find("a").Parent(), nullptr);
}

} // namespace
} // namespace bb
