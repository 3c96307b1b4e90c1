/*
 * Checks code that waits across frames: routines started on a component, tasks that return a value
 * or an error, and calls delayed by name. The component counts its steps, so a test advances time
 * and reads from the count how far the waiting code has come. Routines and delayed calls here
 * follow game time, while the task waits in real time.
 */
#include "engine/core/FrameLoop.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class Waiter final : public Component {
public:
    // The first step comes at once on starting, the next ones a game second apart.
    Routine Count() {
        for (;;) {
            ++Steps;
            co_await Seconds(1);
        }
    }

    Routine CountAfter(Task<int> task) {
        Steps = co_await task;
        co_await Count();
    }

    Routine StopOnTheWay() {
        co_await NextFrame();
        // Stopping does not cut the running code short: the step below still counts, and the one
        // after the next wait does not.
        StopAllRoutines();
        ++Steps;
        co_await NextFrame();
        ++Steps;
    }

    // The pointer is held only by the coroutine's frame.
    Task<int> AnswerLater([[maybe_unused]] std::shared_ptr<int> held, CancelToken token = {}) {
        // Counts at the call itself, since a task runs up to its first wait before the caller goes
        // on.
        ++Steps;
        co_await RealSeconds(1, token);
        co_return 42;
    }

    void Step() { ++Steps; }

    int Steps = 0;
};

// Turns a value or an error into text that can be compared. Awaiting the task here also keeps its
// error out of the log.
Task<std::string> Outcome(Task<int> task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const std::exception& error) {
        co_return error.what();
    }
}

Task<int> UseSoon(Ref<Object> object) {
    // Puts off the use of the object, so a null one fails inside the task and not in the caller.
    co_await NextFrame();
    co_return object->ChildCount();
}

class WaitingTest : public EngineTest {
protected:
    Waiter& Subject = Object::Create("waiter").Add<Waiter>();
};

TEST_F(WaitingTest, ARoutineRunsOnGameTimeUntilItsObjectIsDeactivated) {
    const RoutineHandle counting = Subject.Start(Subject.Count());
    EXPECT_EQ(Subject.Steps, 1);
    // A disabled component keeps its routines; only deactivating the object below ends them, and
    // activating it again does not bring them back.
    Subject.SetEnabled(false);
    Advance(1);
    EXPECT_EQ(Subject.Steps, 2);
    Time::SetScale(0);
    Advance(2);
    Time::SetScale(1);
    Subject.GetObject().SetActive(false);
    Subject.GetObject().SetActive(true);
    Advance(2);
    EXPECT_EQ(Subject.Steps, 2);
    EXPECT_FALSE(counting);
}

TEST_F(WaitingTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    Subject.Start(Subject.StopOnTheWay());
    Frames(3);
    EXPECT_EQ(Subject.Steps, 1);
}

TEST_F(WaitingTest, ARoutineAwaitsTasksAndOtherRoutines) {
    const TaskSource<int> source;
    RoutineHandle outer = Subject.Start(Subject.CountAfter(source.GetTask()));
    source.Complete(10);
    // The first result stands, so Steps becomes 10, then 11 as counting starts and 12 a second
    // later. Stopping the outer routine also stops the one it awaits.
    source.Complete(20);
    Advance(1.5);
    outer.Stop();
    Advance(2);
    EXPECT_EQ(Subject.Steps, 12);
}

TEST_F(WaitingTest, DelayedCallsRunOnInactiveObjectsAndAreCancelledByName) {
    Subject.CallAfter(1, "kept", &Waiter::Step);
    // A second call under the same name is added to the first and does not replace it, so both
    // run.
    Subject.CallAfter(1, "kept", &Waiter::Step);
    Subject.CallAfter(1, "dropped", &Waiter::Step);
    Subject.CancelCall("dropped");
    Subject.GetObject().SetActive(false);
    // One frame short of a second at 60 frames a second.
    Frames(59);
    EXPECT_EQ(Subject.Steps, 0);
    Frame();
    EXPECT_EQ(Subject.Steps, 2);
    EXPECT_FALSE(Subject.IsCallPending("kept"));
}

TEST_F(WaitingTest, ATaskGoesOnWhileGameTimeStandsStill) {
    Time::SetScale(0);
    const auto outcome = Outcome(Subject.AnswerLater(nullptr));
    EXPECT_EQ(Subject.Steps, 1);
    Advance(1);
    EXPECT_EQ(outcome.Result(), "42");
}

TEST_F(WaitingTest, ATaskIsDroppedWithItsOwnerOrItsTokenAndItsWaitersAreTold) {
    const auto held = std::make_shared<int>();
    CancelSource source;
    const auto cancelled = Outcome(Subject.AnswerLater(held, source.Token()));
    const auto orphaned = Outcome(Subject.AnswerLater(held));
    source.Cancel();
    Frame();
    EXPECT_EQ(cancelled.Result(), Cancelled().what());
    // One owner is this test and the other the orphaned task; the cancelled task has already let
    // go of its share.
    EXPECT_EQ(held.use_count(), 2);
    Subject.GetObject().Destroy();
    Frame();
    EXPECT_EQ(orphaned.Result(), Cancelled().what());
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(LogLines.empty());
}

TEST_F(WaitingTest, OnlyAnUnawaitedErrorIsLogged) {
    // Nobody awaits this one, so its error is the one logged; the same error below goes to its
    // waiter.
    UseSoon(nullptr);
    const auto awaited = Outcome(UseSoon(nullptr));
    Frames(2);
    EXPECT_EQ(awaited.Result(), "A missing or destroyed Object was used");
    EXPECT_EQ(Logged("A missing or destroyed Object"), 1);
}

TEST_F(WaitingTest, ALoopOfOnlyTasksFreezesEverythingElse) {
    const FrameStep whole = FrameLoop::Current();
    FrameStep frozen = whole;
    // Keeps only the steps that drive tasks, so the delayed call makes no progress while the task
    // finishes.
    std::erase_if(frozen.SubSteps, [](const FrameStep& step) { return step.Kind != Phase::Tasks; });
    FrameLoop::Install(frozen);
    Subject.CallAfter(0.5f, "step", &Waiter::Step);
    const auto task = Subject.AnswerLater(nullptr);
    Advance(1);
    EXPECT_TRUE(task.IsDone());
    FrameLoop::Install(whole);
    Advance(0.4);
    // The single step is the task's own. The call still needs its full 0.5 seconds from here, so
    // it comes after 0.4 but before 0.6.
    EXPECT_EQ(Subject.Steps, 1);
    Advance(0.2);
    EXPECT_EQ(Subject.Steps, 2);
}

} // namespace
} // namespace bb
