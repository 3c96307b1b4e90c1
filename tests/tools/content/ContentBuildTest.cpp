/*
 * Builds small projects of YAML and SVG sources and checks the problems reported, the bundles that
 * entries are located in, and a scene loaded back from them. The first test expects faults; the
 * others require a build without problems before they look at the result. Each ContentProject has
 * a folder of its own, so one build can affect another only where a test builds the same project
 * twice. The engine fixture supplies the type registry that sources draw on, and the running
 * engine that the last test loads its scene into.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "character/Pickups/SavedPickup.h"
#include "engine/content/Catalogue.h"
#include "engine/content/Content.h"
#include "engine/storage/Files.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "support/ContentProbe.h"
#include "support/ContentProject.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class ContentBuildTest : public EngineTest {
protected:
    // Lets sources name ContentProbe; the build would otherwise report an unknown component type.
    ContentBuildTest() { TypeRegistry::Shared().Add<ContentProbe>(); }
};

TEST_F(ContentBuildTest, EveryFaultIsReportedWithItsFileAndLine) {
    struct Case {
        std::string Source;
        const char* Reason;
        std::string File = "a.yaml";
    };
    const std::string object = "scenes:\n  S: [";
    const Case cases[] = {
        {object + "{Nonesuch: {}}]", "unknown component type"},
        {object + "{ContentProbe: {Nonesuch: 1}}]", "Nonesuch"},
        {object + "{ContentProbe: {OnUse: [{do: Explode}]}}]", "Explode"},
        {object + "{ContentProbe: {Note: Gone}}]", "unknown asset"},
        {object + "{ContentProbe: {LaterNote: Gone}}]", "unknown asset"},
        {object + "{ContentProbe: {LaterNote: Palette}}]", "not a TextAsset"},
        {object + "{ContentProbe: {LaterTemplate: Gone}}]", "unknown template"},
        {object + "{ContentProbe: {LaterScene: Gone}}]", "unknown scene"},
        {object + "{ContentProbe: {Caption: Gone}}]", "unknown translation key"},
        {object + "{ContentProbe: {Tint: puce}}]", "palette name"},
        {object + "{use: Gone}]", "no template 'Gone'"},
        {object + "{colour: red}]", "'colour' is neither"},
        {object + "{with: {Gone: {}}}]", "no descendant 'Gone'"},
        {object + "{repeat: {count: 2, stride: [1, 0]}}]", "'repeat' takes"},
        {object + "{name: A, name: B}]", "given twice"},
        {object + "{name: A]", "illegal flow end"},
        {"templates:\n  A: {children: [{use: A}]}\nscenes: {S: [{use: A}]}", "built on itself"},
        {"templates:\n  A: {name: $gone}", "no parameter 'gone'"},
        {"assets:\n  A: {like: A}", "built on itself"},
        {"assets: {A: {type: TextAsset}}\ntemplates: {A: {}}", "already defined at a.yaml:1"},
        {"texts:\n  Hi: {en: a, ro: b, pt: d}", "no 'hu' translation"},
        {"assets:\nscenery: {}", "'scenery' is not"},
        {"<svg viewBox='0 0 4 4'>\n<rect fill='var(--puce)'/></svg>", "no colour 'puce'", "a.svg"},
        {"\n<svg viewBox='0 0 4 4' data-pivot='1'/>", "data-pivot takes 2", "a.svg"},
    };
    for (const Case& faulty : cases) {
        // A project for each case keeps one faulty source from adding problems to the next.
        const ContentProject project;
        project.Write(faulty.File, faulty.Source);
        // Other problems may stand beside the expected one, but it has to begin with the file and
        // line.
        EXPECT_THAT(project.Build(), Contains(AllOf(StartsWith(faulty.File + ":2: "), HasSubstr(faulty.Reason))))
            << faulty.Source;
    }
}

TEST_F(ContentBuildTest, AnEntryNeedsTheBundlesOfWhatItRefersToUnlessThatIsLazyOrBuiltIn) {
    const ContentProject project;
    // Boot refers to Motto directly, so Motto is packed into built-in with it, although words.yaml
    // does not ask for that. LaterScene is lazy, so One stays out of built-in.
    project.Write("boot/boot.yaml", "built-in: true\nscenes: {Boot: [{ContentProbe: {Note: Motto, LaterScene: One}}]}");
    project.Write("words/words.yaml", "assets: {Motto: {type: TextAsset}}");
    project.Write("clues/clues.yaml", "assets: {Clue: {type: TextAsset}}");
    project.Write("secrets/secrets.yaml", "assets: {Secret: {type: TextAsset}}");
    // Chest needs Clue at once but Secret only later. Leaning refers to Post, an object that the
    // scene using it has to contain.
    project.Write("props/props.yaml", R"(
templates:
  Chest: {ContentProbe: {Note: Clue, LaterNote: Secret}}
  Leaning: {ContentProbe: {Original: Post}}
)");
    project.Write("levels/one.yaml", R"(
scenes:
  One: [{name: Post, ContentProbe: {Note: Motto, Original: {template: Chest}}}, {use: Leaning}]
)");
    ASSERT_THAT(project.Build(), IsEmpty());

    const Catalogue catalogue = Catalogue::Parse(*Files::Read(project.Bundles() + "/catalogue.json"));
    EXPECT_THAT(catalogue.Locate("Boot").at(0).Bundles, ElementsAre("built-in"));
    EXPECT_THAT(catalogue.Locate("Motto").at(0).Bundles, ElementsAre("built-in"));
    // One itself is in levels.one. Its Note leads to built-in, the template Chest to props, and
    // Chest's own Note to clues, so references are followed through templates. The bundle of
    // Secret is absent, as only LaterNote leads there.
    EXPECT_THAT(catalogue.Locate("One").at(0).Bundles,
                UnorderedElementsAre("levels.one", "built-in", "props", "clues"));
    // Leaning is only written into a scene by `use`, and so gets no entry of its own.
    EXPECT_THAT(catalogue.Locate("Leaning"), IsEmpty());
}

TEST_F(ContentBuildTest, TheOutputDependsOnlyOnTheSources) {
    const ContentProject fresh;
    const ContentProject edited;
    // Gives this project a past: an old text to be replaced, and a bundle that the next build has
    // to remove.
    edited.Write("notes/a.yaml", "assets: {Note: {type: TextAsset, Text: old}}");
    edited.Write("gone/a.yaml", "assets: {Gone: {type: TextAsset}}");
    ASSERT_THAT(edited.Build(), IsEmpty());
    std::filesystem::remove_all(edited.Path("sources/gone"));

    // From here both projects have the same sources, but only `edited` builds over earlier output.
    for (const ContentProject* project : {&fresh, &edited}) {
        project->Write("notes/a.yaml", "assets: {Note: {type: TextAsset, Text: new}}");
        ASSERT_THAT(project->Build(), IsEmpty());
    }

    EXPECT_EQ(Files::Read(fresh.Bundles() + "/catalogue.json"), Files::Read(edited.Bundles() + "/catalogue.json"));
    EXPECT_FALSE(Files::Exists(edited.Bundles() + "/gone.bundle"));
}

TEST_F(ContentBuildTest, SavedPickupsAreBuiltWithTheKeysTheirLevelSaveHoldsAndTheSameInEveryBuild) {
    // Keys count up per item, from each kind's first character, in the order of the file and into children; a key
    // that is written stays, and takes no place in the count.
    const std::string level = R"(
scenes:
  One:
    - {name: twigs1, SavedPickup: {_info: Twigs}}
    - {name: fruit1, SpriteRenderer: {}, CurrencyPickupSaved: {_info: Fruit, _renderer: .}}
    - {name: twigsZ, SavedPickup: {_info: Twigs, Key: Z}}
    - name: bush
      children:
        - {name: twigs2, SavedPickup: {_info: Twigs}}
        - {name: fruit2, SpriteRenderer: {}, CurrencyPickupSaved: {_info: Fruit, _renderer: .}}
    - {name: twigs3, SavedPickup: {_info: Twigs}}
)";
    std::vector<std::string> builds[2];
    for (std::vector<std::string>& built : builds) {
        const ContentProject project;
        project.Write("items.yaml",
                      "assets: {Twigs: {type: CurrencyInfo, ID: twigs}, Fruit: {type: CurrencyInfo, ID: fruit}}");
        project.Write("levels/one.yaml", level);
        ASSERT_THAT(project.Build(), IsEmpty());
        // Takes the place of the sources that the fixture opened, so the scene below comes from
        // the bundles just built.
        Content::Open({project.Bundles()});

        // An earlier run collected the first and the third twigs, and its save kept their keys.
        auto& info = Assets::Create<LevelInfo>("One");
        info.ID = "one";
        LevelManager& manager = Object::Create("Levels").Add<LevelManager>();
        manager.LevelSaves.emplace_back(info, true).SetCustom("twigs", "AC");
        // Set before the scene loads, as the pickups depend on the current level's save to know
        // whether they were collected.
        manager.CurrentLevelInfo = &info;
        const SceneHandle load = Content::LoadScene("One");
        ASSERT_TRUE(AdvanceUntil([&] { return load.IsDone(); }));
        ASSERT_TRUE(load.Succeeded());
        // Collected pickups are inactive and would be missing from the list without
        // Include::Inactive.
        for (const SavedPickup* pickup : Scenes::FindAll<SavedPickup>(Include::Inactive)) {
            built.push_back(pickup->GetObject().Name() + " " + pickup->Key +
                            (pickup->GetObject().IsActive() ? "" : " gone"));
        }
        // Clears away the scene and the manager, so that the second round does not find pickups or
        // saves of the first.
        Scenes::Unload(*load.Result());
        manager.GetObject().Destroy();
        Frame();
    }
    // Twigs count A, B, C, with twigs2 before twigs3 because children are visited in place, and
    // twigsZ keeps its written Z. Fruit starts at '!' and goes on to the next character, the
    // double quote. The save holds A and C, so twigs1 and twigs3 load inactive.
    EXPECT_THAT(builds[0],
                ElementsAre("twigs1 A gone", "fruit1 !", "twigsZ Z", "twigs2 B", "fruit2 \"", "twigs3 C gone"));
    // A save made with one build has to fit the next, so the keys may not vary between builds.
    EXPECT_EQ(builds[1], builds[0]);
}

} // namespace
} // namespace bb
