/*
 * Tests scene changes behind a popup that covers the screen. An agent or action asks for the
 * cover, its work runs once the cover is fully up, and the cover comes down again if the fade type
 * says so. The template below takes 0.25 s of delay and 0.5 s of fade to show and 0.1 s to hide,
 * and the times in the tests are built around these.
 */
#include "engine/ui/Popup.h"
#include "foundation/Utils/ActionWithFade.h"
#include "foundation/Utils/ScenesAgent.h"
#include "foundation/Utils/ScenesHandler.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

bool IsCovered() {
    return std::ranges::any_of(Popup::All(), &Popup::IsShown);
}

class SelfRemovingAction final : public ActionWithFade {
public:
    // Static, because the object is destroyed inside its own action and the test reads the result
    // afterwards.
    static inline bool RanCovered = false;

private:
    void Action() override {
        // The cover is complete at 0.25 + 0.5 = 0.75 s; the limit is a little lower to allow for
        // frame steps.
        RanCovered = IsCovered() && Time::RealNow() > 0.74;
        GetObject().DestroyNow();
    }
};

class ScenesHandlerTest : public EngineTest {
protected:
    ScenesHandlerTest() {
        Load(R"(
templates:
  Popup Black Fade: {Popup: {ShowAnimation: {StartDelay: 0.25, Duration: 0.5}, HideAnimation: {Duration: 0.1}}}
scenes:
  Map: [{name: Leaver, ScenesAgent: {_fadeType: FadeInAndOut}}]
scene:
  - {name: In, ScenesAgent: {_fadeType: FadeIn, _sceneName: Map}}
  - {name: Both, ScenesAgent: {_fadeType: FadeInAndOut, _sceneName: Map}}
)");
        // This agent also hears loads that others ask for, so the count covers them too.
        Find<ScenesAgent>("In").OnLoaded.Add(this, [this] { ++Loads; });
    }

    int Loads = 0;
};

// Game time stands still, yet the cover is done just after 0.75 s of real time. With the second
// argument true, hiding is done at once. Showing it again must reuse the popup, so there is still
// one.
TEST_F(ScenesHandlerTest, TheCoverTakesItsFadeInRealTime) {
    Time::SetScale(0);
    const Task<> showing = ScenesHandler::PopupSetActive(true);
    Advance(0.73);
    EXPECT_FALSE(showing.IsDone());
    Frames(2);
    EXPECT_TRUE(showing.IsDone());

    EXPECT_TRUE(ScenesHandler::PopupSetActive(false, true).IsDone());
    ScenesHandler::PopupSetActive(true, true);
    Frames(2);
    EXPECT_TRUE(IsCovered());
    EXPECT_EQ(Popup::All().size(), 1U);
}

TEST_F(ScenesHandlerTest, AnAgentChangesScenesBehindTheCover) {
    Find<ScenesAgent>("Both").LoadScene();
    Advance(0.5);
    EXPECT_TRUE(IsCovered());
    EXPECT_FALSE(Scenes::Find("Map"));
    Advance(0.5);
    EXPECT_EQ(Loads, 1);
    EXPECT_FALSE(IsCovered());

    // The agent unloads the scene it lives in and is destroyed with it, so taking the cover down
    // can't depend on it.
    Find<ScenesAgent>("Leaver").UnloadScene();
    Advance(1);
    EXPECT_FALSE(Scenes::Find("Map"));
    EXPECT_FALSE(IsCovered());

    // With FadeIn alone, the cover goes up and stays there after the load.
    Find<ScenesAgent>("In").LoadScene();
    Advance(1);
    EXPECT_EQ(Loads, 2);
    EXPECT_TRUE(IsCovered());
}

TEST_F(ScenesHandlerTest, ARequestThatFailsOrStartsNothingStillTakesTheCoverDown) {
    auto& agent = Find<ScenesAgent>("Both");
    // Loads Map ahead of the requests, so that asking for it again starts nothing. This is the one
    // load counted in the end.
    ScenesHandler::LoadScene("Map");
    const std::function<void()> requests[] = {[&] { agent.LoadScene("Nonesuch"); },
                                              [&] { agent.LoadScene("Nonesuch"); }, [&] { agent.LoadScene("Map"); },
                                              [&] { agent.UnloadScene("Nonesuch"); }};
    for (const auto& request : requests) {
        request();
        Advance(1);
        EXPECT_FALSE(IsCovered());
    }
    EXPECT_EQ(Loads, 1);
    EXPECT_EQ(Logged("Failed to load the scene Nonesuch"), 2);
    EXPECT_EQ(Logged("Scene already loaded"), 1);
    // A flag left set by a failed request would take the cover down at some later, unrelated load.
    EXPECT_FALSE(ScenesHandler::FadeOutOnLoaded || ScenesHandler::FadeOutOnUnloaded);
}

TEST_F(ScenesHandlerTest, AnActionRunsBehindTheCoverWhichOutlivesIt) {
    Object::Create("Action").Add<SelfRemovingAction>().Activate();
    Advance(1);

    EXPECT_TRUE(SelfRemovingAction::RanCovered);
    EXPECT_FALSE(IsCovered());
}

} // namespace
} // namespace bb
