/*
 * Builds a small content project, serves its bundles from a folder or a local server, and checks
 * loading, unloading, caching and the refusal of damaged or malicious data. Opening the content
 * again stands for a restart: built assets are cleared while the cache folder stays. Requests
 * return handles that make progress as frames pass, so tests advance frames until a handle is done
 * and then look at its result, the cache folder and the server's request counts. Separate tests at
 * the end cover the packed data format and the file digest.
 */
#include <filesystem>
#include <utility>

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/MediaFile.h"
#include "engine/content/PackedData.h"
#include "engine/content/Sha256.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneLoad.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/ContentProbe.h"
#include "support/ContentProject.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using Fault = ContentServer::Fault;
using testing::HasSubstr;

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        // The probe type is registered first because objects in the project carry it.
        TypeRegistry::Shared().Add<ContentProbe>();
        Project.Write("boot/boot.yaml", R"(
built-in: true
palette: {plum: "#ff0000"}
assets: {Motto: {type: TextAsset, Text: onward}}
scenes: {Boot: [{name: Logo, ContentProbe: {Note: Motto}}]}
)");
        // The quotes around 1.50 matter: the text must survive the build as written, not as the
        // number 1.5.
        Project.Write("notes/notes.yaml", R"(
labels: [Notes]
assets: {First: {type: TextAsset, Text: "1.50"}, Second: {type: TextAsset, Text: two}}
templates: {Chest: {ContentProbe: {Note: First}}}
)");
        Project.Write("art/dot.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 2" data-density="2">
<rect width="4" height="2" fill="var(--plum)"/></svg>)svg");
        Project.Write("levels/one.yaml",
                      "scenes: {One: [{name: Hero, ContentProbe: {Note: First, Picture: art/dot, Tint: plum}}]}");
        EXPECT_THAT(Project.Build(), testing::IsEmpty());
        // Tests damage the served copy. The built bundles stay intact and serve as the source for
        // putting files right again.
        fs::copy(Project.Bundles(), Served);
    }

    // Forgets what was built and opens the content anew with the same cache folder. An empty
    // source means the project's own bundles. The stall limit is long by default, so that a
    // download fails by it just where a test asks for that.
    void Open(const std::string& source, double stallSeconds = 60) {
        Assets::Clear();
        Content::Open({Project.Bundles(), source, Cache, stallSeconds});
    }

    template <class Handle>
    Handle Finished(Handle handle) {
        // Lets frames pass until the handle is done and hands it back, so a check can follow in
        // the same expression. A handle that does not finish fails the test instead of hanging it.
        EXPECT_TRUE(AdvanceUntil([&] { return handle.IsDone(); }, 600));
        return handle;
    }

    int CachedFiles() const {
        // The cache folder need not exist yet, which counts as empty.
        return fs::exists(Cache) ? static_cast<int>(std::distance(fs::directory_iterator(Cache), {})) : 0;
    }

    // Changes the served catalogue's record of the bundle "notes".
    void EditCatalogue(const std::function<void(Data& catalogue, Data& notes)>& edit) {
        // Starts from the untouched catalogue, so edits made one after another do not add up.
        Data catalogue = *Json::Parse(*Files::Read(Project.Bundles() + "/catalogue.json"));
        const auto isNotes = [](const Data& bundle) { return bundle["name"].Text() == "notes"; };
        edit(catalogue, *std::ranges::find_if(catalogue.Find("bundles")->Items(), isNotes));
        ASSERT_TRUE(Files::Write(Served + "/catalogue.json", Json::ToText(catalogue)));
    }

    // The order of these members matters: the paths come from the project, and the server is given
    // the served path.
    ContentProject Project;
    const std::string Served = Project.Path("served");
    const std::string Cache = Project.Path("cache");
    ContentServer Server{Served};
};

TEST_F(ContentTest, AScenePlaysFromTheLocalFolderAnotherFolderOrAServer) {
    for (const std::string& source : {std::string(), Served, Server.Url() + "/"}) {
        SCOPED_TRACE(source);
        Open(source);
        const SceneHandle load = Content::LoadScene("One");
        // Even content from a local folder is not loaded within the call, so callers have to wait
        // in the same way for each source.
        EXPECT_FALSE(load.IsDone());
        ASSERT_TRUE(Finished(load).Succeeded()) << load.Error();
        EXPECT_EQ(load.Result()->Name(), "One");
        const ContentProbe& hero = Find<ContentProbe>("Hero");
        EXPECT_EQ(hero.Note->Text, "1.50");
        EXPECT_EQ(hero.Tint, (Color{1, 0, 0, 1}));
        // The picture was written as SVG, and the build has turned it into a PNG. An absent file
        // yields an empty string and so a failed check.
        EXPECT_THAT(ReadMediaFile(hero.Picture->AssetName()).value_or(""), HasSubstr("PNG"));

        const ContentHandle unload = Content::UnloadScene(load);
        // Unloading is deferred like loading: the scene stays until the handle is done, and then
        // the load's own handle stops being valid.
        EXPECT_TRUE(Scenes::Find("One"));
        EXPECT_TRUE(Finished(unload).Succeeded());
        EXPECT_FALSE(Scenes::Find("One"));
        EXPECT_FALSE(load.IsValid());
    }
}

TEST_F(ContentTest, AKeyIsANameOrALabelAndOnlyTheTypeAskedForIsAnswered) {
    Open("");
    // The file with this label holds two texts and a template, and asking for texts leaves the
    // template out.
    EXPECT_EQ(Finished(Content::LoadAsset<TextAsset>("Notes")).Results().size(), 2U);
    EXPECT_EQ(Finished(Content::LoadAsset(TemplateReference("Chest"))).Result()->Name(), "Chest");
    EXPECT_EQ(Finished(Content::LoadResourceLocations({"First", "Notes", "Nonesuch"})).Result().size(), 3U);
    EXPECT_THAT(Finished(Content::LoadAsset<Sprite>("First")).Error(), HasSubstr("not of the type"));
    // A text under this key does not count for a scene request, so the key is reported as unknown,
    // while the wrong asset type above has a message of its own.
    EXPECT_THAT(Finished(Content::LoadScene("First")).Error(), HasSubstr("nothing has the key"));
}

TEST_F(ContentTest, AReleasedLoadIsAbandonedAndAnEarlyUnloadWaitsForItsLoad) {
    Open(Server.Url());
    const SceneHandle abandoned = Content::LoadScene("One");
    abandoned.OnCompleted([] { FAIL(); });
    // Releasing a copy invalidates the other handles to the same load as well. The completion
    // callback must not run after that, and unloading through such a handle fails rather than
    // waits.
    SceneHandle(abandoned).Release();
    EXPECT_FALSE(abandoned.IsValid());
    EXPECT_EQ(abandoned.Status(), OperationStatus::None);
    EXPECT_EQ(Finished(Content::UnloadScene(abandoned)).Status(), OperationStatus::Failed);

    int loads = 0;
    Scenes::OnLoaded.Add(this, [&] { ++loads; });
    // The unload is asked for while the scene is still loading. The load runs to its end first,
    // which the count of 1 shows, and waiting for completion needs no frames from the test.
    Content::UnloadScene(Content::LoadScene("One")).WaitForCompletion();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Scenes::Find("One"));
}

TEST_F(ContentTest, ALargeSceneIsBuiltAPieceAFrameDeepestFirstAndWakesWhole) {
    Project.Write("levels/two.yaml",
                  "scenes: {Two: [{name: A, ContentProbe: {Original: {template: Chest}}}, "
                  "{name: B, ContentProbe: {Note: Second}}]}");
    // The project is built again without copying to the served folder, because this test opens the
    // project's own bundles.
    ASSERT_THAT(Project.Build(), testing::IsEmpty());
    Open("");
    // Drawing that takes the whole frame leaves each step the least it can do: read one description, build one
    // asset or read one component's fields.
    FrameLoop::NoteDrawing(SceneLoad::FrameSeconds);
    int loads = 0;
    Scenes::OnLoaded.Add(this, [&] { ++loads; });
    const auto built = [](const char* asset) { return !Assets::IsUnbuilt(asset); };
    std::vector<std::vector<bool>> frames[2];
    // The abandoned load has to come first: the note it built remains, and so the second run
    // begins with First already built.
    for (const bool releases : {true, false}) {
        const SceneHandle load = Content::LoadScene("Two");
        while (!load.IsDone()) {
            Frame();
            // The columns are the note, the template, the other note and the scene's first object,
            // as they stand at the end of a frame.
            frames[releases ? 0 : 1].push_back(
                {built("First"), built("Chest"), built("Second"), Scenes::FindObject("A") != nullptr});
            if (releases && built("First")) {
                // Releasing makes the handle count as done, which ends the loop after this frame.
                SceneHandle(load).Release();
            }
        }
        // An abandoned load must not announce a scene.
        EXPECT_EQ(loads, releases ? 0 : 1);
    }

    // The template's description, that of the note it names, the note; then released, with nothing listed.
    using Seen = std::vector<bool>;
    EXPECT_THAT(frames[0], testing::ElementsAre(Seen{false, false, false, false}, Seen{false, false, false, false},
                                                Seen{true, false, false, false}));
    // The template again, built now, the first object's fields, the other note's description, the note, the other
    // object's fields, and then, in a frame of its own, the whole scene awake.
    EXPECT_THAT(frames[1], testing::ElementsAre(Seen{true, false, false, false}, Seen{true, true, false, false},
                                                Seen{true, true, false, false}, Seen{true, true, false, false},
                                                Seen{true, true, true, false}, Seen{true, true, true, false},
                                                Seen{true, true, true, true}));
    EXPECT_EQ(Find<ContentProbe>("B").Note->Text, "two");
    EXPECT_EQ(Find<ContentProbe>("A").Original->Name(), "Chest");
    EXPECT_EQ(Scenes::Find("Two")->Top().ChildCount(), 2);
}

TEST_F(ContentTest, ASceneBuiltWithTimeToSpareWakesInTheFrameAfter) {
    Open("");
    // Waking takes a frame's share of its own, however quickly the build went.
    FrameLoop::NoteDrawing(0);
    // A budget of a minute lets the whole build fit into one frame. Both values are shared by the
    // program, so they are kept here and put back after the loop, before the next test relies on
    // them.
    const double stepSeconds = std::exchange(SceneLoad::StepSeconds, 60);
    const double frameSeconds = std::exchange(SceneLoad::FrameSeconds, 60);
    const SceneHandle load = Content::LoadScene("One");
    std::vector<std::pair<bool, bool>> frames;
    while (!load.IsDone()) {
        Frame();
        frames.emplace_back(!Assets::IsUnbuilt("First"), Scenes::FindObject("Hero") != nullptr);
    }
    SceneLoad::StepSeconds = stepSeconds;
    SceneLoad::FrameSeconds = frameSeconds;
    // In the first frame the note is built while the object cannot be found yet; the second frame
    // brings it.
    EXPECT_THAT(frames, testing::ElementsAre(std::pair(true, false), std::pair(true, true)));
}

TEST_F(ContentTest, WhatIsBuiltInNeedsNoServerAndTheRestArrivesOnceItIsBack) {
    // The server is down before the content opens, so whatever loads now cannot have come from it.
    Server.GoDown();
    Open(Server.Url());
    ASSERT_TRUE(Content::LoadBuiltInScene("Boot"));
    // Both ways of asking lead to the same object, not to two copies of the text.
    EXPECT_EQ(Find<ContentProbe>("Logo").Note.Get(), Content::LoadBuiltIn<TextAsset>("Motto"));
    // First is not built in, so this gives nothing instead of waiting for the server.
    EXPECT_FALSE(Content::LoadBuiltIn<TextAsset>("First"));
    EXPECT_EQ(Finished(Content::CheckForCatalogUpdates()).Status(), OperationStatus::Failed);
    EXPECT_FALSE(Assets::Find("First"));

    Server.ComeBack();
    // The earlier failures are not remembered: asking again after the server's return fetches what
    // is needed, without opening the content anew.
    EXPECT_TRUE(Assets::Find("First"));
    EXPECT_EQ(Server.Requests("built-in"), 0);
}

TEST_F(ContentTest, ABundleIsDownloadedOnceUnlessItsCachedCopyIsDamaged) {
    const auto size = static_cast<std::int64_t>(fs::file_size(Served + "/notes.bundle"));
    Open(Server.Url());
    EXPECT_EQ(Finished(Content::GetDownloadSize({"Notes"})).Result(), size);
    // Both notes live in one bundle, so two downloads run side by side for the same file. They
    // must share one transfer, which the request count of 1 confirms further down.
    const ContentHandle alongside = Content::DownloadDependencies({"Second"});
    EXPECT_EQ(Finished(Content::DownloadDependencies({"First"})).GetDownloadStatus().DownloadedBytes, size);
    EXPECT_TRUE(alongside.Succeeded());

    // After this restart the bundle comes from the cache, so nothing remains to be downloaded.
    Open(Server.Url());
    EXPECT_EQ(Finished(Content::GetDownloadSize({"Notes"})).Result(), 0);
    EXPECT_TRUE(Assets::Find("First"));
    EXPECT_EQ(Server.Requests("notes.bundle"), 1);

    // The notes bundle is the one file in the cache here, so the first entry is the right one. Cut
    // to 10 bytes it no longer fits the catalogue and has to be fetched a second time.
    fs::resize_file(fs::directory_iterator(Cache)->path(), 10);
    Open(Server.Url());
    EXPECT_TRUE(Assets::Find("First"));
    EXPECT_EQ(Server.Requests("notes.bundle"), 2);
}

TEST_F(ContentTest, ACachedBundleIsForgottenOnceTheServerNoLongerListsIt) {
    Open(Server.Url());
    EXPECT_TRUE(Finished(Content::DownloadDependencies({"Notes"})).Succeeded());
    // A file that is not a bundle shows that the later clean-up leaves foreign files alone.
    ASSERT_TRUE(Files::Write(Cache + "/notes.txt", "not a bundle"));
    Open(Server.Url());
    EXPECT_EQ(Finished(Content::GetDownloadSize({"Notes"})).Result(), 0);
    EXPECT_EQ(CachedFiles(), 2);

    // Sixty-four letters make a well-formed digest that does not match the cached bundle, as if
    // the server had moved on to another build.
    EditCatalogue([](Data&, Data& notes) { notes.Set("sha256", Data::String(std::string(64, 'a'))); });
    Open(Server.Url());
    // Waiting for an answer makes sure that the new catalogue has arrived, since the old copy is
    // dropped on its account.
    Finished(Content::GetDownloadSize({"Notes"}));
    EXPECT_EQ(CachedFiles(), 1);
    EXPECT_TRUE(fs::exists(Cache + "/notes.txt"));
}

TEST_F(ContentTest, AnUnfinishedDownloadReportsHowFarItHasCome) {
    Server.Spoil("notes.bundle", Fault::Stalled);
    Open(Server.Url());
    const ContentHandle download = Content::DownloadDependencies({"Notes"});

    // The stalled server stops halfway, so the fraction climbs to just about 0.5 and stays there.
    // The long stall limit keeps the download from being given up meanwhile.
    EXPECT_TRUE(AdvanceUntil([&] { return download.GetDownloadStatus().Fraction() > 0.49f; }, 600));
    EXPECT_LE(download.GetDownloadStatus().Fraction(), 0.5f);
    EXPECT_FALSE(download.IsDone());
}

TEST_F(ContentTest, ABadAnswerFailsTheHandleKeepsNothingAndCanBeRetried) {
    for (const char* file : {"catalogue.json", "notes.bundle"}) {
        for (const Fault fault : {Fault::Missing, Fault::ServerError, Fault::Truncated, Fault::Altered, Fault::TooLong,
                                  Fault::Dropped, Fault::Stalled}) {
            SCOPED_TRACE(std::string(file) + " " + EnumName(fault));
            // An emptied cache forces a fresh download for each pairing of file and fault.
            fs::remove_all(Cache);
            // The stalled case gets a limit of one second so that it fails by it. The others keep
            // 60, so their failure has to come from the fault itself.
            Open(Server.Url(), fault == Fault::Stalled ? 1 : 60);
            Server.Spoil(file, fault);
            EXPECT_EQ(Finished(Content::LoadAsset<TextAsset>("First")).Status(), OperationStatus::Failed);
            // A partial or altered file must not be left behind, where a later start could take it
            // for a good copy.
            EXPECT_EQ(CachedFiles(), 0);

            Server.Spoil(file, Fault::None);
            // The retry uses the same open content, so a failure must not stick to it.
            EXPECT_TRUE(Finished(Content::LoadAsset<TextAsset>("First")).Succeeded());
        }
    }
}

TEST_F(ContentTest, ADamagedLocalBundleFailsUntilItIsPutRight) {
    Open(Served);
    // The folder is read directly here, so the damage affects the next load. A cut bundle and an
    // absent one give different errors, and neither prevents success once the good file is back.
    fs::resize_file(Served + "/notes.bundle", 100);
    EXPECT_THAT(Finished(Content::LoadScene("One")).Error(), HasSubstr("not what the catalogue describes"));
    fs::remove(Served + "/notes.bundle");
    EXPECT_THAT(Finished(Content::LoadScene("One")).Error(), HasSubstr("cannot read"));
    fs::copy(Project.Bundles() + "/notes.bundle", Served);
    EXPECT_TRUE(Finished(Content::LoadScene("One")).Succeeded());
}

TEST_F(ContentTest, ACatalogueWithUnsafeOrMalformedRecordsIsRefused) {
    const std::pair<const char*, Data> edits[] = {
        {"name", Data::String("../notes")}, {"name", Data::String("/tmp/notes")}, {"sha256", Data::String("../../x")},
        {"size", Data::Integer(-1)},        {"size", Data::String("big")},
    };
    for (const auto& [field, value] : edits) {
        // The faulty record is added beside the good ones, with one field changed. A single bad
        // record must be enough to refuse the whole catalogue, even though the asset asked for is
        // described correctly elsewhere in it.
        EditCatalogue([&](Data& catalogue, Data& notes) { catalogue.Find("bundles")->Add(notes).Set(field, value); });
        Open(Server.Url());
        EXPECT_THAT(Finished(Content::LoadAsset<TextAsset>("First")).Error(), HasSubstr("catalogue")) << value.Text();
    }
    // Refusal comes before anything is fetched, so none of the names reached the server as a
    // bundle request.
    EXPECT_EQ(Server.Requests(".bundle"), 0);
}

TEST_F(ContentTest, ABundleWithAMemberThatClimbsOutIsRefusedEvenWhenItsDigestIsRight) {
    for (const char* member : {"assets/../../escape", "/tmp/escape"}) {
        const std::string path = Served + "/notes.bundle";
        // Each round starts from the good bundle; otherwise the second would still contain the
        // first round's member.
        fs::copy(Project.Bundles() + "/notes.bundle", path, fs::copy_options::overwrite_existing);
        zip_t* archive = zip_open(path.c_str(), 0, nullptr);
        zip_file_add(archive, member, zip_source_buffer(archive, "x", 1, 0), 0);
        // The library writes the archive when it is closed, so the bytes may be read just after
        // this.
        ASSERT_EQ(zip_close(archive), 0);
        const std::string bytes = *Files::Read(path);
        // Size and digest are brought into line with the changed bundle. It therefore passes the
        // comparison with the catalogue, and the member's name is the remaining ground for
        // refusal.
        EditCatalogue([&](Data&, Data& notes) {
            notes.Set("size", Data::Integer(std::ssize(bytes)));
            notes.Set("sha256", Data::String(Sha256(bytes)));
        });

        Open(Server.Url());
        EXPECT_THAT(Finished(Content::LoadAsset<TextAsset>("First")).Error(), HasSubstr("unsafe name"));
        EXPECT_EQ(CachedFiles(), 0);
    }
}

TEST(PackedDataTest, KeepsValuesAndPlacesAndRefusesEveryTruncation) {
    Data data = *Json::Parse(R"({"list":[1,true,null,"text"],"map":{}})");
    data.Place = {std::make_shared<std::string>("/sources/a.yaml"), 300};
    const std::string bytes = PackData(data, "/sources/");

    EXPECT_EQ(Json::ToText(UnpackData(bytes)), Json::ToText(data));
    EXPECT_EQ(UnpackData(bytes).Place.ToString(), "a.yaml:300");
    // Tries each shorter length, from nothing at all to one byte short of the whole, and expects
    // an error rather than a partial value.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(UnpackData(bytes.substr(0, length)), ContentError);
    }
}

TEST(Sha256Test, AFileStreamedThroughTheDigestHasTheDigestOfItsBytes) {
    // The digest itself, against the standard's own examples.
    EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/file";
    // Empty, short, and of many parts.
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{200'003}}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            // Because 7 is odd, the bytes run through all 256 values before they repeat, zeros
            // included.
            bytes[i] = static_cast<char>(i * 7);
        }
        ASSERT_TRUE(Files::Write(path, bytes));
        const std::optional<FileDigest> digest = Sha256OfFile(path);
        ASSERT_TRUE(digest) << size;
        EXPECT_EQ(digest->Size, std::ssize(bytes));
        EXPECT_EQ(digest->Sha256, Sha256(bytes)) << size;
    }
    // A file that cannot be read yields no digest, which keeps it distinct from an empty file.
    EXPECT_FALSE(Sha256OfFile(folder.Path() + "/missing"));
}

} // namespace
} // namespace bb
