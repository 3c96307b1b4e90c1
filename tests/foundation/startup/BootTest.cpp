/*
 * Starts the boot scene against bundles that are really built and served, then follows it through
 * translations, preloaded resources, the main scene and an optional intro. Tests spoil a bundle or
 * stop the server before the download they want to fail, wait for the popup, and press its retry
 * button. The boot is over when its scene is gone and Main is active. The last test skips the
 * server and uses scenes that can't be read.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Utils/AddresableResources.h"
#include "foundation/Utils/AddressablesUtils.h"
#include "foundation/startup/Boot.h"
#include "support/ContentProject.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using Fault = ContentServer::Fault;

// Boots a small game from a real server.
class BootTest : public EngineTest {
protected:
    // Builds the bundles before opening the content and listens for popups before the boot scene
    // can cause one. Faults and preferences that should affect the first attempt must be set
    // before this call.
    void Start(const std::string& intro = "") {
        Project.Write("boot.yaml", R"(
built-in: true
scenes: {Boot: [{Text: {}, Boot: {_sceneReference: Main, _progressText: ., _introSceneReference: ")" +
                                       intro + R"("}}]}
)");
        Project.Write("main.yaml",
                      "scenes: {Main: [{name: Home}]}\ntexts: {Hi: {en: Hi, ro: Salut, hu: Szia, pt: Oi}}");
        Project.Write("intro.yaml", "scenes: {Intro: []}");
        Project.Write("ui/a.yaml", "labels: [Preload-BundleResources]\nassets: {BundleResources/A: {type: TextAsset}}");
        ASSERT_THAT(Project.Build(), testing::IsEmpty());
        Content::Open({Project.Bundles(), Server.Url(), Project.Path("cache")});
        AddressablesUtils::OnPopupMessageRequested.Add(this, [this](const auto& popup) { Popups.push_back(popup); });
        LocalisationManager::AutoInit();
        Content::LoadBuiltInScene("Boot");
    }

    // After the first popup it waits one more second, so that a second popup for the same failure
    // would be noticed. The boot scene must still be there and Main must not.
    bool Fails(const std::string& title) {
        const bool asked = AdvanceUntil([&] { return !Popups.empty(); }, PATIENCE);
        Advance(1);
        return asked && Popups.size() == 1 && Popups[0].Title == title && Scenes::Find("Boot") && !Scenes::Find("Main");
    }

    // Empties the list before the action runs, so that a popup caused by the retry is not mixed
    // with the old one.
    void Retry() { std::exchange(Popups, {}).at(0).Buttons.at(0).Action(); }

    bool ReachesMainScene() {
        return AdvanceUntil([] { return !Scenes::Find("Boot"); }, PATIENCE) && Popups.empty() &&
               Scenes::Active().Name() == "Main";
    }

    static constexpr double PATIENCE = 600;

    ContentProject Project;
    // Declared after Project, whose bundle path it needs when it is constructed.
    ContentServer Server{Project.Bundles()};
    std::vector<AddressablesUtilsPopup> Popups;
};

TEST_F(BootTest, TranslationsThatFailedWhileTheServerWasDownLoadAfterRetry) {
    // Index 10 selects Romanian, as the log line below shows; it is stored before Start so the
    // first attempt already asks for it.
    Preferences::SetInt("Language_Index", 10);
    Server.GoDown();
    Start();
    ASSERT_TRUE(Fails("Server Unavailable"));
    EXPECT_EQ(Logged("Failed to load Language_ROMANIAN"), 1);

    Server.ComeBack();
    Retry();
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_EQ(LocalisationManager::GetTranslation("Hi"), "Salut");
}

TEST_F(BootTest, EveryFailedDownloadOffersARetryThatGoesOn) {
    Server.Spoil("translations.bundle", Fault::Missing);
    Start("Intro");
    // The next bundle is spoiled before the retry, because the retry gets past the failed one and
    // goes straight on. It thus stops at translations, ui, main and intro in turn. No bundle is
    // called "nothing", so the last retry runs through.
    for (const char* next : {"ui.bundle", "main.bundle", "intro.bundle", "nothing"}) {
        ASSERT_TRUE(Fails("Download Not Available")) << "before " << next;
        Server.Spoil(next, Fault::Truncated);
        Retry();
    }
    ASSERT_TRUE(AdvanceUntil([] { return Scenes::Find("Intro") != nullptr; }, PATIENCE));
    EXPECT_EQ(Logged("Failed to download dependencies!"), 1);
    EXPECT_FALSE(Scenes::Find("Main"));

    // Asked twice, the main scene must still be loaded just once.
    Find<Boot>().LoadMainScene();
    Find<Boot>().LoadMainScene();
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_EQ(std::ranges::count(Scenes::All(), "Main", &Scene::Name), 1);
}

TEST_F(BootTest, ASlowDownloadShowsItsPercentage) {
    // The download stops partway, which lets the text be seen at 50% on the way.
    Server.Spoil("main.bundle", Fault::Stalled);
    Start();

    EXPECT_TRUE(AdvanceUntil([] { return Find<Text>().GetText() == "Downloading main scene 50%"; }, PATIENCE));
}

TEST_F(BootTest, AFolderWhoseBundlesFailIsNotReady) {
    Server.Spoil("ui.bundle", Fault::Missing);
    Start();
    AddresableResources& folder = AddresableResources::GetForFolder("BundleResources");
    const Task<OperationStatus> indexing = folder.Initialize();
    ASSERT_TRUE(AdvanceUntil([&] { return indexing.IsDone(); }, PATIENCE));

    EXPECT_EQ(indexing.Result(), OperationStatus::Failed);
    EXPECT_FALSE(folder.IsReady());
    // After a failed indexing, Load throws, whereas before any indexing it gives an empty result
    // and logs.
    EXPECT_THROW(folder.Load<Asset>("A"), std::runtime_error);
}

// Scenes that download, but cannot be read.
TEST_F(BootTest, ABrokenIntroIsSkippedAndABrokenMainSceneCanBeRetried) {
    // Both scenes refer to something that doesn't exist. The intro can be done without, so it is
    // skipped with a log line; the main scene can't, so it asks for the one popup.
    Load(R"(
scenes: {Intro: [{use: Nonesuch}], Main: [{use: Nonesuch}]}
scene: [{Boot: {_sceneReference: Main, _introSceneReference: Intro}}]
)");
    AddressablesUtils::OnPopupMessageRequested.Add(this, [this](const auto& popup) { Popups.push_back(popup); });
    LocalisationManager::AutoInit();
    Advance(1);
    EXPECT_EQ(Logged("Skipping the intro"), 1);
    ASSERT_EQ(Popups.size(), 1U);

    // Replaces the broken Main with one that can be read, so the same retry button now succeeds
    // and the boot object goes away.
    Load("scenes: {Main: []}");
    Retry();
    Advance(1);
    EXPECT_EQ(Logged("Loaded main scene"), 1);
    EXPECT_FALSE(Scenes::FindFirst<Boot>());
}

} // namespace
} // namespace bb
