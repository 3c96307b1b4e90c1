/*
 * Checks the helpers around asynchronous content: popups for failed downloads, progress reports,
 * sprites set by reference, handles tied to an object's life, and folders indexed by label. Most
 * tests start an operation, look at the state before it has finished, then step frames and look
 * again. What is guarded is mainly timing, such as a late result arriving after a newer request or
 * after its target is gone.
 */
#include <gmock/gmock.h>

#include "engine/content/TextAsset.h"
#include "engine/device/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/Utils/AddresableResources.h"
#include "foundation/Utils/AddressableExtensions.h"
#include "foundation/Utils/AddressablesUtils.h"
#include "foundation/Utils/HandleAutoReleaseExtensions.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using AddressablesTest = EngineTest;

// Success asks for no popup, and an empty handle counts as a failure. An empty title is replaced
// by a default one while the empty message stays empty. Without a network the title becomes "No
// Internet!" even though the caller gave its own.
TEST_F(AddressablesTest, AFailureAsksForOnePopupThatSuitsTheNetwork) {
    std::vector<AddressablesUtilsPopup> popups;
    AddressablesUtils::OnPopupMessageRequested.Add(this, [&](const auto& popup) { popups.push_back(popup); });
    int retries = 0;

    EXPECT_TRUE(AddressablesUtils::IsDoneWithPopup(OperationStatus::Succeeded, "Title", "Text", {}));
    EXPECT_FALSE(AddressablesUtils::IsDoneWithPopup(ContentHandle(), "", "", [&] { ++retries; }));
    Device::OverrideReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(AddressablesUtils::IsDoneWithPopup(OperationStatus::Failed, "Title", "Text", {}));

    ASSERT_EQ(popups.size(), 2U);
    EXPECT_EQ(popups[0].Title, "Download Not Available");
    EXPECT_EQ(popups[0].Message, "");
    EXPECT_EQ(popups[0].Buttons.at(0).Text, "Retry");
    // The popup was copied into the list, so its button still works after the request has
    // returned.
    popups[0].Buttons[0].Action();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(popups[1].Title, "No Internet!");
}

// The second spent at time scale 0 doesn't count, and 0.45 s of game time is still short of the
// half second. The next 0.1 s passes it, and whatever was reported by then is cleared so that the
// loop starts from an empty list.
TEST_F(AddressablesTest, ProgressIsReportedAfterHalfASecondOfGameTimeWithHalvesToEven) {
    const auto operation = std::make_shared<ContentOperation>();
    std::vector<int> reports;
    Time::SetScale(0);
    const Task<> wait =
        AddressablesUtils::WaitForDownloadAsync(ContentHandle(operation), [&](int value) { reports.push_back(value); });
    Advance(1);
    Time::SetScale(1);
    Advance(0.45);
    EXPECT_THAT(reports, testing::IsEmpty());

    Advance(0.1);
    reports.clear();
    // 1/8 is 12.5 percent and rounds to 12, while 3/8 is 37.5 and rounds to 38: halves go to the
    // even neighbour. 8/8 gives 100.
    for (const int eighths : {1, 3, 8}) {
        operation->Download = {eighths, 8};
        Frame();
    }
    // A failure ends the wait as well, without adding another report.
    operation->Status = OperationStatus::Failed;
    Frame();
    EXPECT_THAT(reports, testing::ElementsAre(12, 38, 100));
    EXPECT_TRUE(wait.IsDone());
}

// Loading takes frames, so the heart still shows right after the calls. Jam was asked for first
// and must not replace berry on the token, yet Icon, which also asked for jam, gets it. Gone is
// destroyed with its load pending, which must do no harm.
TEST_F(AddressablesTest, OnlyTheNewestSpriteIsShown) {
    const AssetReference<Sprite> jam("pickups/jam");
    const AssetReference<Sprite> berry("pickups/berry");
    Load("[{name: Token, SpriteRenderer: {Sprite: pickups/heart}}, {name: Icon, Image: {}}, {name: Gone, Image: {}}]");
    auto& token = Find<SpriteRenderer>();

    AddressableExtensions::SetSprite(token, jam);
    AddressableExtensions::SetSprite(token, berry);
    AddressableExtensions::SetSprite(Find<Image>("Icon"), jam);
    AddressableExtensions::SetSprite(Find<Image>("Gone"), jam);
    Find("Gone").DestroyNow();
    EXPECT_EQ(token.GetSprite()->AssetName(), "pickups/heart");
    Frames(2);
    EXPECT_EQ(token.GetSprite()->AssetName(), "pickups/berry");
    EXPECT_EQ(Find<Image>("Icon").GetSprite()->AssetName(), "pickups/jam");
    // Two requests on one object leave one handle owner on it, not one per request.
    EXPECT_EQ(token.GetObject().GetAll<SpriteAssetHandleBehaviour>().size(), 1U);

    AddressableExtensions::SetSprite(token, jam);
    // An empty reference clears the sprite and also overrules the jam still being loaded.
    AddressableExtensions::SetSprite(token, {});
    Frames(2);
    EXPECT_FALSE(token.GetSprite());
}

TEST_F(AddressablesTest, AHandleCanBeTiedToAnObject) {
    const ContentHandle handle = Content::LoadAsset<Sprite>("pickups/jam");
    HandleAutoReleaseExtensions::ReleaseOnDestroy(handle, Object::Create("Holder"));
    Frame();
    EXPECT_TRUE(handle.Succeeded());

    Find("Holder").DestroyNow();
    // Destroying the holder releases the handle, and this copy of it sees that too.
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(AddressablesTest, APreloadedFolderAnswersByRelativePathOnceIndexed) {
    Load(R"(
labels: [Preload-Notes]
assets:
  Notes/Old/One: {type: TextAsset, Text: one}
  Notes/Old/Two: {type: TextAsset}
  Notes/Older: {type: TextAsset}
  Stray: {type: TextAsset}
)");
    // The same folder object comes back for the same name, which is why initializing it through a
    // second call below makes this reference ready.
    AddresableResources& folder = AddresableResources::GetForFolder("Notes");
    // Before indexing, both calls give an empty result and log a line instead of waiting.
    EXPECT_FALSE(folder.Load<TextAsset>("Older"));
    EXPECT_FALSE(folder.LoadAll<TextAsset>(""));
    EXPECT_EQ(Logged("while not yet initialized!"), 2);

    const Task<OperationStatus> indexing = AddresableResources::GetForFolder("Notes").Initialize();
    Frames(3);
    EXPECT_EQ(indexing.Result(), OperationStatus::Succeeded);
    EXPECT_TRUE(folder.IsReady());
    // A backslash in the path works like a slash. An asset asked for as the wrong type gives an
    // empty result.
    EXPECT_EQ(folder.Load<TextAsset>("Old\\One")->Text, "one");
    EXPECT_FALSE(folder.Load<Sprite>("Older"));
    // The slash at the end keeps Notes/Older out, which leaves the two in Old. A prefix that
    // matches nothing gives an empty list, unlike the missing list returned before indexing.
    EXPECT_EQ(folder.LoadAll<TextAsset>("Old/").value().size(), 2U);
    EXPECT_EQ(folder.LoadAll<TextAsset>("New/").value().size(), 0U);
    EXPECT_EQ(Logged("Stray does not start with Notes"), 1);
}

} // namespace
} // namespace bb
