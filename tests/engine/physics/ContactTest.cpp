/*
 * Checks which contacts are told to whom and in what order, what physics queries find, and how
 * water carries a body. Witness components write each contact into one shared list, which
 * HeardWithin empties after running the scene for a while, so each expectation covers only what
 * happened since the last. Most contact tests share one scene: a hero whose collider sits on a
 * child object, standing on a floor inside a trigger zone.
 */
#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Buoyancy.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Simulation.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all witnesses, and cleared by the fixture since it outlives a single test.
std::vector<std::string> heard;

// Notes each contact as "own+other" or "own-other".
class Witness final : public Component {
public:
    // Run after a trigger's enter is noted, so a test can change the scene from within a handler.
    // It starts as a function that does nothing because calling an empty std::function throws.
    std::function<void()> AfterEnter = [] {};

private:
    void Note(char sign, const Collider& other) {
        heard.push_back(GetObject().Name() + sign + other.GetObject().Name());
    }
    void OnTriggerEnter(Collider& other) override {
        Note('+', other);
        AfterEnter();
    }
    void OnTriggerExit(Collider& other) override { Note('-', other); }
    void OnCollisionEnter(const Collision& collision) override { Note('+', collision.Other); }
    void OnCollisionExit(const Collision& collision) override { Note('-', collision.Other); }
};

class ContactTest : public EngineTest {
protected:
    ContactTest() {
        // Lets the scene texts name Witness like any other component.
        TypeRegistry::Shared().Add<Witness>();
        heard.clear();
    }

    std::vector<std::string> HeardWithin(double seconds) {
        Advance(seconds);
        return std::exchange(heard, {});
    }

    // The floor's middle point lies right under the hero, so the capsule touches two segments of
    // one chain, which must count as one contact. The floor's witness is disabled and yet is
    // expected to hear.
    void LoadHeroInZone() {
        Load(R"(
            - {name: Zone, BoxCollider: {Size: [4, 4], IsTrigger: true}, Witness: {}}
            - {name: Floor, ChainCollider: {Points: [[-9, -1], [0, -1], [9, -1]]}, Witness: {enabled: false}}
            - name: Hero
              Body: {FixedRotation: true}
              Witness: {}
              children: [{name: Main, CapsuleCollider: {Size: [1, 2]}, Witness: {}}])");
    }
};

TEST_F(ContactTest, EachPairIsToldOnceToBothSidesAndToTheBody) {
    // For each pair the two colliders' objects hear first, then the hero, whose body the collider
    // belongs to.
    LoadHeroInZone();
    EXPECT_THAT(HeardWithin(2),
                ElementsAre("Zone+Main", "Main+Zone", "Hero+Zone", "Floor+Main", "Main+Floor", "Hero+Floor"));
    Find("Hero").SetPosition({0, 50});
    EXPECT_THAT(HeardWithin(0.1),
                ElementsAre("Zone-Main", "Main-Zone", "Hero-Zone", "Floor-Main", "Main-Floor", "Hero-Floor"));
}

TEST_F(ContactTest, ReshapingRetypingAndFreezingSendNothingButDisablingAndDestroyingSendExits) {
    LoadHeroInZone();
    HeardWithin(1);
    Body& body = Find<Body>();
    // Changes of size, kind or simulation while touching must not be told as an exit followed by a
    // new enter.
    Find<CapsuleCollider>().SetSize({1.5f, 2});
    EXPECT_THAT(HeardWithin(0.1), IsEmpty());
    body.SetKind(BodyType::Kinematic);
    EXPECT_THAT(HeardWithin(0.1), IsEmpty());
    body.SetKind(BodyType::Dynamic);
    body.SetSimulated(false);
    EXPECT_THAT(HeardWithin(0.1), IsEmpty());
    body.SetSimulated(true);
    EXPECT_THAT(HeardWithin(0.1), IsEmpty());

    Find<BoxCollider>().SetEnabled(false);
    EXPECT_THAT(HeardWithin(0.1), ElementsAre("Zone-Main", "Main-Zone", "Hero-Zone"));
    // Exits are still told after the hero is destroyed, and its witnesses and names can still be
    // used then. The zone is silent, as it has already left.
    Find("Hero").Destroy();
    EXPECT_THAT(HeardWithin(0.1), ElementsAre("Floor-Main", "Main-Floor", "Hero-Floor"));
}

TEST_F(ContactTest, AHandlerMaySwitchThingsOffAndEveryoneStillHearsEnterBeforeExit) {
    Load(R"(
        - {name: Coin, CircleCollider: {IsTrigger: true}, Witness: {}}
        - {name: Twin, CircleCollider: {IsTrigger: true}, Witness: {}}
        - {name: Magnet, Body: {Kind: Kinematic}, CircleCollider: {IsTrigger: true}, Witness: {}})");
    // The first enter switches off both coins. Magnet must still hear of Coin's enter before its
    // exit, while Twin, whose enter was never told, must not send an exit either.
    Find<Witness>("Coin").AfterEnter = [] {
        Find("Twin").SetActive(false);
        Find("Coin").SetActive(false);
    };
    EXPECT_THAT(HeardWithin(0.1), ElementsAre("Coin+Magnet", "Magnet+Coin", "Coin-Magnet", "Magnet-Coin"));
}

TEST_F(ContactTest, AChangeOfLayerTakesEffectOnContactsThatAlreadyExist) {
    Load("[{CollisionMatrix: {MeetsOnly: {Ghost: [Ground]}}}]");
    Load("[{at: [0, -5], layer: Ground, BoxCollider: {Size: [9, 2]}}]");
    LoadHeroInZone();
    HeardWithin(2);
    Find("Main").SetLayer(Layers::Index("Ghost"));
    // Other notes may arrive in the same time, so only these two are required.
    EXPECT_THAT(HeardWithin(0.05), testing::IsSupersetOf({"Zone-Main", "Floor-Main"}));
    Advance(2);
    // As a ghost the hero falls through the floor to the ground, whose top is at -5 + 1 = -4. The
    // capsule reaches 1 below its centre, so it rests at -3.
    EXPECT_NEAR(Find("Hero").Position().y, -3, 0.05);
}

TEST_F(ContactTest, QueriesSeeTriggersHonourLayersAndFollowMovedColliders) {
    Load(R"(
        - {name: Far, at: [0, -9], layer: Ground, PolygonCollider: {Points: [[-3, 0], [3, 0], [0, 1]]}}
        - {name: Near, at: [0, -4], scale: 2, layer: Water, BoxCollider: {IsTrigger: true, Offset: [0, 0.5]}})");
    const auto down = [](LayerMask layers) { return Physics::Raycast({0, 0}, {0, -1}, 100, layers); };
    // Scale 2 doubles both offset and size: the box is centred at -4 + 1 = -3 and 2 high, so its
    // top is at -2. The triangle behind it peaks at -9 + 1 = -8.
    EXPECT_NEAR(down(LayerMask::All())->Distance, 2, 1e-4);
    EXPECT_NEAR(down(LayerMask::Of("Ground"))->Point.y, -8, 1e-3);
    EXPECT_FALSE(down(LayerMask::Of("Default")));

    Find("Near").SetPosition({20, 0});
    // No frame has run since the move, so queries must follow it by themselves.
    EXPECT_EQ(down(LayerMask::All())->Target, &Find<Collider>("Far"));
    // The box now ends at x = 21. A circle of 0.2 around 21.1 reaches back to 20.9 and touches it,
    // while one around 21.3 stops at 21.1.
    EXPECT_EQ(Physics::OverlapCircle({21.1f, 1}, 0.2f, LayerMask::All()), &Find<Collider>("Near"));
    EXPECT_FALSE(Physics::OverlapCircle({21.3f, 1}, 0.2f, LayerMask::All()));
    EXPECT_EQ(Find<Collider>("Near").Bounds(), (Rect{{19, 0}, {21, 2}}));
}

TEST_F(ContactTest, ShapesThatCannotBeSimulatedAreReportedAndLeftOut) {
    // Three points on one line, two points in the same place, and a box without width.
    Load(R"(
        - {PolygonCollider: {Points: [[0, 0], [1, 0], [2, 0]]}}
        - {ChainCollider: {Points: [[0, 0], [0, 0]]}}
        - {Body: {Mass: 0}, BoxCollider: {Size: [0, 1]}})");
    Frames(3);
    // One message for each shape, although three frames have run.
    EXPECT_EQ(Logged("too small"), 3);
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 5, LayerMask::All()));
}

TEST_F(ContactTest, StaticTriggersAddNothingToTheSteppedWorld) {
    Load("[{name: Coin, CircleCollider: {IsTrigger: true}}]");
    for (int i = 0; i < 300; ++i) {
        Instantiate(Find("Coin"), Vec2(i, 0));
    }
    Frames(3);
    EXPECT_EQ(Simulation::Shared().World().GetBodyCount(), 0);
}

TEST_F(ContactTest, ABodyFloatsAtTheDepthThatItsDensityGivesAndSinksInThinWater) {
    Load(R"(
        - {at: [0, -10], BoxCollider: {Size: [20, 20], IsTrigger: true}, Buoyancy: {Density: 4}}
        - {name: Crate, at: [0, 3], Body: {GravityScale: 3}, BoxCollider: {}})");
    Advance(8);
    // The water's surface is at y = 0. With density 4 a crate of mass 1 and area 1 floats a
    // quarter deep, which puts its centre at 0.5 - 0.25.
    EXPECT_NEAR(Find("Crate").Position().y, 0.25, 0.03);
    // Now the water is thinner than the crate, so even fully under it the crate is not held up.
    Find<Buoyancy>().Density = 0.5f;
    Advance(2);
    EXPECT_LT(Find("Crate").Position().y, -3);
}

} // namespace
} // namespace bb
