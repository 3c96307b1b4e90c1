/*
 * Plays the shipped endless level for long stretches of game time and checks that its pieces join,
 * can be run through and do not pile up, and that its storm gives chase. Start loads the level
 * through the LevelTest fixture. A test then moves the camera itself or steers the runner, frame
 * by frame. New pieces are noticed through OnChunkSpawning or by growth of the generator's
 * TotalLength, which is the right end of the ground laid so far.
 */
#include <functional>
#include <map>
#include <set>

#include "character/Actor/ActorController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Popup.h"
#include "foundation/Values/ScriptableValue.h"
#include "levels/Endless/EndlessChunk.h"
#include "levels/Endless/EndlessGenerator.h"
#include "levels/Endless/EndlessStormController.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

// The shipped endless level.
class EndlessLevelTest : public LevelTest {
protected:
    void Start() {
        Begin("", "Forever: {like: Plain, ID: forever, Type: Endless, _sceneReference: Endless}");
        Play("Forever");
    }

    static std::optional<float> GroundAt(float x) {
        // The ray falls from y 100 to y -100 and reports the first Ground surface it meets. Over a
        // gap it meets none, and the result is empty.
        const auto hit = Physics::Raycast({x, 100}, {0, -1}, 200, LayerMask::Of("Ground"));
        return hit ? std::optional(hit->Point.y) : std::nullopt;
    }
};

TEST_F(EndlessLevelTest, ForHalfAnHourEveryPieceArrivesInTimeAndJoinsLevelAndNothingPilesUp) {
    constexpr float SPEED = 14;
    constexpr double HALF_AN_HOUR = 30 * 60;
    Start();
    // With the runner gone, the level cannot end on its account and the test sets the camera's
    // pace.
    Actor().GetObject().DestroyNow();
    // At ten frames a second and speed 14 the camera moves 1.4 units a frame, and half an hour
    // takes about 18,000 frames.
    FramesPerSecond = 10;
    Object& camera = Find("LevelCamera");
    auto& generator = Find<EndlessGenerator>();
    // Counted after the runner is destroyed, so that the comparison at the end is between like and
    // like.
    const int objects = Scenes::CountObjects();

    std::set<std::string> kinds;
    EndlessGenerator::OnChunkSpawning.Add(
        this, [&](EndlessGenerator&, EndlessChunk& chunk) { kinds.insert(chunk.GetObject().Name()); });
    for (const double start = Time::Now(); Time::Now() < start + HALF_AN_HOUR;) {
        // The end of the ground before the frame. If the frame lays a piece, this is where old and
        // new ground meet.
        const auto joint = static_cast<float>(generator.TotalLength());
        // Worked out from the elapsed time and not added up step by step, so rounding does not
        // build up over the half hour.
        camera.SetPosition({SPEED * (Time::Now() - start), 0});
        Frame();
        // The right edge of the view must stay short of the laid ground, or the player would see
        // the world end.
        ASSERT_LT(Camera::MainView().Bounds().Max.x, generator.TotalLength());
        if (static_cast<float>(generator.TotalLength()) > joint) {
            Frame();
            // Either side of the joint, and where a continued run begins.
            for (const float offset : {0.1f, 3.0f}) {
                // The two fallback heights differ so that missing ground fails the check, even
                // when it is missing on both sides of the joint.
                ASSERT_NEAR(GroundAt(joint + offset).value_or(-99), GroundAt(joint - 0.1f).value_or(99), 0.05f)
                    << joint;
            }
        }
    }
    // At least 14 times 1800, or 25,200 units, must have been laid.
    EXPECT_GT(generator.TotalLength(), SPEED * HALF_AN_HOUR);
    EXPECT_GE(kinds.size(), 24U);
    EXPECT_LE(Scenes::CountObjects(), objects);
    EXPECT_EQ(Logged("<color=red>"), 0);
}

TEST_F(EndlessLevelTest, TheRunnerCrossesAJointWithoutAStumble) {
    Start();
    // The crate stands in the opening piece, and this runner is given no jumps to clear it.
    Find("Opening").FindBelow("Crate")->SetActive(false);
    // The joint lies at x 60, as checked below, so the watch from 55 to 65 covers both sides of
    // it.
    ASSERT_TRUE(RunTo(55));
    while (Actor().Position().x < 65) {
        Frame();
        ASSERT_EQ(Actor().State(), ActorState::Run) << Actor().Position().x;
        ASSERT_NEAR(Actor().Body->Velocity().y, 0, 0.2f) << Actor().Position().x;
    }
    EXPECT_EQ(EndlessChunk::Current->Position().x, 60);
    EXPECT_EQ(EndlessChunk::Previous->GetObject().Name(), "Opening");
}

// A runner that does what the seeds over each obstacle show: one jump where they arc, two where they climb high, a
// slide where they lie low. If it cannot get through a piece, the piece asks for more than its seeds say.
TEST_F(EndlessLevelTest, ARunnerThatFollowsTheSeedsGetsThroughTwelveMinutesOfPiecesInTheOrderTheyCome) {
    struct Move {
        float At;
        void (ActorController::*Act)();
    };
    // Distances are measured from the seeds' own position, negative meaning before them. For
    // DoubleJumpSeeds at x 100 the runner jumps at 93.5 and again at 97.5.
    const std::map<std::string, std::vector<std::pair<float, void (ActorController::*)()>>, std::less<>> SHOWN{
        {"JumpSeeds", {{-4.5f, &ActorController::Jump}}},
        {"DoubleJumpSeeds", {{-6.5f, &ActorController::Jump}, {-2.5f, &ActorController::Jump}}},
        {"SlideSeeds", {{-3.5f, &ActorController::Slide}}},
    };
    constexpr double RUN = 12 * 60;
    constexpr float SLOWEST = 9; // units a second on average, through mud and up hills
    Start();
    FramesPerSecond = 30;
    auto& generator = Find<EndlessGenerator>();
    std::vector<Move> plan;
    std::set<std::string> crossed;
    // A piece's moves, once it is laid with its left end at `left`.
    const auto read = [&](const EndlessChunk& chunk, float left) {
        // A std::function, because the visitor has to call itself for the children.
        const std::function<void(const Object&)> visit = [&](const Object& object) {
            if (const auto shown = SHOWN.find(object.Name()); shown != SHOWN.end()) {
                for (const auto& [lead, act] : shown->second) {
                    // Subtracting the chunk's position leaves the offset inside the piece, so the
                    // result holds even if the piece has not been moved to `left` yet. JumpSeeds
                    // 12 units into a piece laid at 60 give a jump at 67.5.
                    plan.push_back({left + object.Position().x - chunk.Position().x + lead, act});
                }
            }
            for (const Object* child : object.Children()) {
                visit(*child);
            }
        };
        visit(chunk.GetObject());
        // The loop below looks at the front of the plan alone, so the moves must be in order of x,
        // whatever the order of the children.
        std::ranges::sort(plan, {}, &Move::At);
    };
    // Pieces laid during Start came before the subscription below and are read from where they
    // stand.
    for (const EndlessChunk* laid : Scenes::FindAll<EndlessChunk>()) {
        read(*laid, laid->Position().x);
    }
    EndlessGenerator::OnChunkSpawning.Add(this, [&](EndlessGenerator&, EndlessChunk& chunk) {
        // Relies on TotalLength not yet counting the new piece when the event is sent, which makes
        // it that piece's left end.
        read(chunk, static_cast<float>(generator.TotalLength()));
    });
    for (const double start = Time::Now(); Time::Now() < start + RUN;) {
        Frame();
        // It buys nothing from the merchant.
        for (Popup* popup : Popup::All()) {
            if (popup->IsShown()) {
                popup->Hide(true);
            }
        }
        ASSERT_FALSE(Actor().IsFinished()) << (EndlessChunk::Current ? EndlessChunk::Current->GetObject().Name() : "")
                                           << " at " << Actor().Position().x;
        if (EndlessChunk::Current) {
            crossed.insert(EndlessChunk::Current->GetObject().Name());
        }
        // A loop and not a single check, since one frame may carry the runner past several moves.
        // Each is removed once made, so it is not repeated.
        while (!plan.empty() && Actor().Position().x >= plan.front().At) {
            (Actor().*plan.front().Act)();
            plan.erase(plan.begin());
        }
    }
    // Nine units a second over 720 seconds is 6,480 units. A runner that is held up without being
    // finished fails here.
    EXPECT_GT(Actor().Position().x, SLOWEST * RUN);
    // All but the rarest kinds.
    EXPECT_GE(crossed.size(), 24U);
}

TEST_F(EndlessLevelTest, TheChasingStormWaitsWhileFrozenAndThenCatchesARunnerThatIsStuck) {
    Start();
    const Object& storm = Find("ChasingStorm");
    EXPECT_NEAR(Actor().Position().x - storm.Position().x, 75, 5);
    // Removed so that this other storm cannot be what finishes the runner below.
    Find("IdleStorm").Destroy();

    auto& frozen = FindAsset<ValueBool>("StormsFrozen");
    frozen.SetValue(true);
    const Vec2 place = storm.Position();
    Advance(6);
    // Compared exactly: a frozen storm may not creep at all in six seconds.
    EXPECT_EQ(storm.Position(), place);

    frozen.SetValue(false);
    EXPECT_TRUE(AdvanceUntil([] { return Actor().IsFinished(); }, 15));
    // The storm must be beside the runner at the end, which ties the finish to the chase.
    EXPECT_NEAR(storm.Position().x, Actor().Position().x, 2);
}

} // namespace
} // namespace bb
