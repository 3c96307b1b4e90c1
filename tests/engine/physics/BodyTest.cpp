/*
 * Loads small scenes from text, runs them frame by frame and checks how bodies answer to forces,
 * to being moved by hand, to moving parents, to joints and to hilly ground. Expected values come
 * from plain mechanics, with tolerances that leave room for stepping. BodyTest runs at one fixed
 * frame rate because its force figures depend on the length of a step, while HillTest repeats its
 * run at several rates.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class BodyTest : public EngineTest {
protected:
    // A step lasts 0.02 seconds, so a force F acting for one step changes the speed by F * 0.02 /
    // mass.
    BodyTest() { FramesPerSecond = 50; }

    // Puts the given fields into the hero's Body and returns it once it has settled. The capsule
    // is 2 high and centred 1 above the body, so the body's position is at its feet and rests at y
    // = 0. Doubled braces are literal ones to fmt.
    Body& LoadOnFloor(const std::string& fields) {
        Load(fmt::format(R"(
            - {{name: Floor, ChainCollider: {{Points: [[-50, 0], [50, 0]]}}}}
            - name: Hero
              Body: {{FixedRotation: true, {}}}
              children: [{{at: [0, 1], CapsuleCollider: {{Size: [1, 2]}}}}])",
                         fields));
        Advance(0.5);
        return Find<Body>();
    }
};

TEST_F(BodyTest, AForceActsForOneStep) {
    Body& body = LoadOnFloor("GravityScale: 3");
    body.AddForce({0, 600});
    float apex = 0;
    for (int i = 0; i < 50; ++i) {
        Frame();
        apex = std::max(apex, body.Position().y);
    }
    // The figure fits a mass of 1 and gravity of 9.81: the force gives a speed of 12 against a
    // pull of 29.4, which peaks at 144 / 58.9 = 2.45, less about 0.12 for moving in steps of 0.02.
    EXPECT_NEAR(apex, 2.33, 0.03);
    EXPECT_NEAR(body.Position().y, 0, 0.02);
}

TEST_F(BodyTest, AForceWaitsForSimulationButAKinematicBodyDropsIt) {
    Load("[{Body: {GravityScale: 0, Mass: 2, Velocity: [1, 0]}, BoxCollider: {Size: [3, 3]}}]");
    Body& body = Find<Body>();
    body.SetSimulated(false);
    body.AddForce({0, 600});
    Frames(5);
    EXPECT_EQ(body.Position(), Vec2(0, 0));
    body.SetSimulated(true);
    Frames(5);
    // The force given while the body was not simulated is kept and acts once: 600 * 0.02 / 2 = 6.
    EXPECT_NEAR(glm::distance(body.Velocity(), {1, 6}), 0, 1e-4);

    body.SetKind(BodyType::Kinematic);
    // If this were kept until the body is dynamic again, the sideways speed would rise from 1 to
    // 7.
    body.AddForce({600, 0});
    body.SetKind(BodyType::Dynamic);
    body.AddForce({0, 100});
    Frames(5);
    // 100 * 0.02 / 2 adds 1 to the 6 from before, which holds only if the mass is still 2.
    EXPECT_NEAR(glm::distance(body.Velocity(), {1, 7}), 0, 1e-4) << "the mass outlasts a change of type";
}

TEST_F(BodyTest, WritingAPositionTeleportsEveryBodyBeneathButTurningDoesNotHoldOneBack) {
    Load("[{name: Parent, children: [{Body: {GravityScale: 0, Velocity: [10, 0]}, CircleCollider: {}}]}]");
    Body& body = Find<Body>();
    Frames(10);
    Find("Parent").SetPosition({0, 30});
    // Asked before any frame has run: queries must already find the circle at its new place.
    EXPECT_TRUE(Physics::OverlapCircle(body.Position(), 0.1f, LayerMask::All()));
    const float start = body.Position().x;
    Frame();
    for (int i = 0; i < 50; ++i) {
        // Writing a rotation on every frame must not also write back the position, which would
        // slow the body down.
        body.GetObject().SetRotation(static_cast<float>(i));
        Frame();
    }
    EXPECT_NEAR(body.Position().y, 30, 1e-4);
    // 50 frames make one second at a speed of 10. The tolerance is little more than the 0.2
    // covered in one frame.
    EXPECT_NEAR(body.Position().x - start, 10, 0.25);
}

TEST_F(BodyTest, KinematicAndUnsimulatedBodiesRideAMovingParentAndDynamicOnesDoNot) {
    Load(R"(
        - name: Cart
          Body: {Kind: Kinematic, Velocity: [5, 0]}
          children:
            - {name: Rider, Body: {Kind: Kinematic}, CircleCollider: {}, layer: Rider}
            - {name: Parcel, Body: {Simulated: false}}
            - {name: Loose, Body: {GravityScale: 0}})");
    Advance(2);
    const Vec2 cart = Find("Cart").Position();
    EXPECT_NEAR(cart.x, 10, 0.15);
    // Compared exactly, since riders take their place from the cart rather than being simulated
    // beside it.
    EXPECT_EQ(Find("Rider").Position(), cart);
    EXPECT_EQ(Find("Parcel").Position(), cart);
    EXPECT_NEAR(Find("Loose").Position().x, 0, 1e-4);
    // The rider's collider must have travelled too, not only its object.
    EXPECT_TRUE(Physics::OverlapCircle(cart, 0.1f, LayerMask::Of("Rider")));
}

TEST_F(BodyTest, ARopeSwingsWithoutComingApartAlsoAfterBeingSwitchedOff) {
    Load(R"(
        - name: Rope
          children:
            - {name: Peg, Body: {Kind: Kinematic}}
            - {name: A, at: [1, 0], Body: {}, BoxCollider: {Size: [2, 0.2]}, HingeJoint: {Connected: Peg, Anchor: [-1, 0]}}
            - {name: B, at: [3, 0], Body: {}, BoxCollider: {Size: [2, 0.2]}, HingeJoint: {Connected: A, Anchor: [-1, 0]}})");
    Object& rope = Find("Rope");
    Object& end = Find("B");
    Advance(0.3);
    rope.SetActive(false);
    Frame();
    rope.SetActive(true);
    // The end starts at x = 3, so getting past -1 shows that the rope still swings after being
    // switched off and on.
    EXPECT_TRUE(AdvanceUntil([&] { return end.Position().x < -1; }, 3));
    // A's centre hangs 1 from the peg and B's 2 further on, so more than 3 means that a joint has
    // stretched.
    EXPECT_LT(glm::length(end.Position()), 3.05);
    EXPECT_LT(glm::length(Find("A").ToWorld({-1, 0})), 0.05);
}

class HillTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    // The slope is at most 3 / 12 = 0.25.
    static float Height(float x) { return 3 * std::sin(x / 12); }
};

TEST_P(HillTest, ACapsuleCrossesHillsWithoutAKickAndMovesOnEveryFrame) {
    FramesPerSecond = GetParam();
    std::string points;
    // Points lie half a unit apart from x = -5 to 420, beyond the 400 where the run ends.
    for (int i = -10; i <= 840; ++i) {
        const float x = static_cast<float>(i) / 2;
        points += fmt::format("[{}, {}],", x, Height(x));
    }
    Load(fmt::format(R"(
        - {{layer: Ground, ChainCollider: {{Points: [{}]}}}}
        - Body: {{FixedRotation: true, GravityScale: 3}}
          children: [{{at: [0, 1], CapsuleCollider: {{Size: [1, 2]}}}}])",
                     points));
    Body& body = Find<Body>();
    // At x = 0 the slope is 0.25, so 20 across and 5 up sets off along the ground.
    body.SetVelocity({20, 5});
    Advance(0.05);
    while (body.Position().x < 400) {
        const float before = body.Position().x;
        // Only the sideways speed is renewed. The upward one is left to the simulation, so that a
        // kick from a joint of the chain would show.
        body.SetVelocity({20, body.Velocity().y});
        Frame();
        const Vec2 feet = body.Position();
        // The distance covered in each single frame must fit the speed, so a frame in which the
        // body stands still fails, even at 144 frames a second.
        ASSERT_NEAR((feet.x - before) * FramesPerSecond, 20, 2) << "at " << feet.x;
        ASSERT_NEAR(feet.y, Height(feet.x), 0.06) << "at " << feet.x;
        ASSERT_TRUE(Physics::OverlapCircle(feet, 0.2f, LayerMask::Of("Ground")));
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HillTest, testing::Values(30, 60, 144));

} // namespace
} // namespace bb
