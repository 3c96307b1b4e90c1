/*
 * Checks which analytics events reach the local event file and which are refused or dropped.
 * StartWrapper brings the Firebase wrapper up, senders come from a loaded scene, and Written
 * returns the whole file, so comparing it exactly also proves that nothing else was sent.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/analytics/LocalAnalytics.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/analytics/wrapper/FirebaseInitializer.h"
#include "services/analytics/wrapper/GenericEvent.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class AnalyticsSenderTest : public EngineTest {
protected:
    void StartWrapper() {
        FirebaseInitializer::InitializeSystem();
        // Initialization finishes only after some time has passed, so sending right after the call
        // could still be too early.
        Advance(0.2);
    }

    // A file that does not exist yet reads as an empty text, the same as no events.
    static std::string Written() { return Files::Read(DataFolder::Path("analytics.jsonl")).value_or(""); }
};

TEST_F(AnalyticsSenderTest, EventsGoOutOnlyOnceTheWrapperIsUpAndWithoutAbsentValues) {
    Load("[{FirebaseAnalyticsSender: {}}]");
    AnalyticsSender& sender = *AnalyticsSender::Instance;
    sender.Send("Early", {{"a", "1"}});
    EXPECT_EQ(Logged("firebase initialized: False"), 1);
    StartWrapper();
    EXPECT_FALSE(sender.Send("Empty", {}));
    sender.Send("Kept", {{"b", std::nullopt}, {"a", "say \"hi\""}});
    // Early is missing, so it was neither sent nor kept for later. The absent b is left out
    // instead of being written as null.
    EXPECT_EQ(Written(), R"({"event":"Kept","parameters":{"a":"say \"hi\""}})"
                         "\n");
    const auto logged = std::ranges::find_if(LogLines, [](const std::string& line) {
        return line.find("event sent: <color=white><b>Kept") != std::string::npos;
    });
    ASSERT_NE(logged, LogLines.end());
    // The closing bracket directly before a shows that b is missing from the log line too; quotes
    // are escaped in the file but not here.
    EXPECT_TRUE(logged->ends_with(">, a: <color=white><b>say \"hi\"</b></color>")) << *logged;
}

TEST_F(AnalyticsSenderTest, AScreenIsReportedAfterTheSavesAreReadAndNotTwiceRunning) {
    StartWrapper();
    Load("[{FirebaseAnalyticsSender: {}}, {SaveManager: {}}]");
    AnalyticsSender& sender = *AnalyticsSender::Instance;
    // Refused before the first frame, and not remembered as the last screen: the first Cave below
    // still goes out.
    EXPECT_FALSE(sender.SendScreenEvent("Menu", "Cave"));
    Frame();
    std::vector<bool> sent;
    // Only the screen just before counts, so Cave is sent again once Map has come between.
    for (const char* name : {"Cave", "Cave", "Map", "Cave"}) {
        sent.push_back(sender.SendScreenEvent("Menu", name));
    }
    EXPECT_EQ(sent, (std::vector{true, false, true, true}));
}

TEST_F(AnalyticsSenderTest, ALinkFromBeforeTheStartIsKeptAndAGenericEventFindsItsGate) {
    dynamic_cast<LocalAnalytics&>(AnalyticsService::Get()).DeliverLink("https://example.org/gift");
    StartWrapper();
    EXPECT_EQ(FirebaseDynamicModule::DynamicLink, "https://example.org/gift");
    FindAsset<NonReferencedGenericEvent>("SampleEvent").SendEventAsync("Tried", {.Source = "shop", .Amount = 0});
    Advance(0.1);
    // An amount of 0 is a real value and is written, not treated as absent.
    EXPECT_EQ(Written(), R"({"event":"Tried","parameters":{"source":"shop","amount":"0"}})"
                         "\n");
}

} // namespace
} // namespace bb
