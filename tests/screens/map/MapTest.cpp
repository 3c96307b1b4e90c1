/*
 * Tests the map screen: the swiper that moves the camera between nodes, the sky and grey tint that
 * follow it, the pins with their highlight and details, and the free scroller. Most of it shares
 * one paged map, opened by OpenMap after a test has set up saves and settings. The swiper's two
 * events are written to Heard as text, so a test can check their order as well as their number.
 */
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Game/GameManager.h"
#include "levels/Level/LevelInfo.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"
#include "screens/map/MapPin.h"
#include "screens/map/MapPinHighlighter.h"
#include "screens/map/MapScroller.h"
#include "screens/map/MapSwiper.h"
#include "support/LevelTest.h"

namespace bb {
namespace {

// Four nodes lie 20 units apart, the first two under one sky and biome, the last two under
// another. A node's index is also its page: A is on page 0, B and C on 1, D on 2, and page 3 has
// no pins.
constexpr const char* PAGED_MAP = R"(
- use: MapCamera
  SpriteRenderer: {Material: MapGreyscale}
- use: MapSky
- {name: N0}
- {name: N1, at: [20, 0]}
- {name: N2, at: [40, 0]}
- {name: N3, at: [60, 0]}
- name: Pager
  MapUI:
    _camera: MapCamera
    _sky: Sky
    _mapGroups: [{Sprite: biomes/bramblewood/sky, Nodes: [N0, N1]}, {Sprite: biomes/glimmer-caves/sky, Nodes: [N2, N3]}]
  MapGrayscaler: {_renderer: MapCamera}
  MapSwiper:
    _camera: MapCamera
    _nodes: [{Biome: Meadow, Position: N0}, {Biome: Meadow, Position: N1}, {Biome: Cave, Position: N2}, {Biome: Cave, Position: N3}]
    _pinsPerPages: [{_pins: [A]}, {_pins: [B, C]}, {_pins: [D]}, {}]
- use: MapPins
  MapPinHighlighter: {enabled: false, _mapSwiper: Pager}
  children:
    - {use: Pin, each: [{name: A, level: One}, {name: B, level: Two, page: 1}, {name: C, level: Big, page: 1}, {name: D, level: Three, page: 2}]}
)";

class MapTest : public LevelTest {
protected:
    MapTest() {
        Begin();
        // Both handlers are added before any map is loaded, so the events of the opening itself
        // are recorded too. "to" marks the start of a move and "at" the arrival.
        MapSwiper::OnNodeChange.Add(this, [this](int node, Object&) { Heard += fmt::format("to{} ", node); });
        MapSwiper::OnNodeChanged.Add(this, [this](int node, Object&) { Heard += fmt::format("at{} ", node); });
    }

    Scene& OpenMap() {
        Scene& map = Load(PAGED_MAP);
        Advance(1.1);
        return map;
    }

    // The pointer is placed and given a frame before the press, so the drag is measured from x =
    // 600. Negative pixels pull the map left, which takes the camera to the right. It is held for
    // the given seconds before release.
    void Drag(float pixels, double seconds) {
        Input::QueueMove({600, 300});
        Frame();
        Pager().OnPointerDown();
        Input::QueueMove({600 + pixels, 300});
        Advance(seconds);
        Pager().OnPointerUp();
    }

    static MapSwiper& Pager() { return *MapSwiper::Instance; }
    static float CameraX() { return Find("MapCamera").Position().x; }

    std::string Heard;
};

TEST_F(MapTest, ItOpensOnTheLevelPlayedLastAndAShortDragComesBackThere) {
    GameManager::Settings().LastPlayedLevelInfoID = "two";
    OpenMap();
    // Takes the record and empties it in one go, so later checks see only what the drag causes.
    EXPECT_EQ(std::exchange(Heard, {}), "at1 to1 at1 ");
    EXPECT_TRUE(Find<MapPin>("B").ShouldUse(Find("B")));
    EXPECT_FALSE(Find<MapPin>("A").ShouldUse(*Find("A").Child(0)));
    EXPECT_TRUE(Find<MapPin>("A").ShouldUse(Find("B")));

    // Ninety pixels is too short to change node however long it is held: the camera gives way by
    // one unit, from 20 to 21. After the release it waits more than 0.25 s, then moves back to
    // node 1 and announces it.
    Drag(-90, 5);
    EXPECT_NEAR(CameraX(), 21, 0.01);
    Advance(0.25);
    EXPECT_EQ(Heard, "");
    Advance(0.5);
    EXPECT_EQ(Heard, "to1 at1 ");
    EXPECT_EQ(CameraX(), 20);
}

TEST_F(MapTest, ALongDragStepsOneNodeASecondWithinTheEndsAndIsAnnouncedOnRelease) {
    OpenMap();
    Heard.clear();
    Drag(-150, 1.5);
    EXPECT_EQ(Pager().CurrentNode(), 2);
    // Nodes passed while the pointer is down are not announced; the release reports only the one
    // reached.
    EXPECT_EQ(Heard, "");
    Advance(1);
    EXPECT_EQ(Heard, "to2 at2 ");

    // Four seconds at a node a second is more than the way back needs, so the camera must stop at
    // the first node.
    Drag(150, 4);
    Advance(1);
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(MapTest, TheSkyAndTheGreyFollowTheNode) {
    Scene& map = OpenMap();
    const Material& grey = FindAsset<Material>("MapGreyscale");
    Pager().MoveToNode(2);
    Advance(0.1);
    Pager().MoveToNode(1);
    Advance(0.1);
    Pager().MoveToNode(3);
    // Each move crosses between the two skies before the last fade has ended, so images pile up:
    // the original and three more. A second later one is left, showing the sky of the last node.
    EXPECT_EQ(Find("MapSky").ChildCount(), 4);
    Advance(1);
    EXPECT_EQ(CameraX(), 60);
    EXPECT_EQ(Find("MapSky").ChildCount(), 1);
    EXPECT_EQ(Find<Image>("Sky").GetSprite()->AssetName(), "biomes/glimmer-caves/sky");
    EXPECT_EQ(grey.GetFloat(Material::SATURATION), 0);
    EXPECT_TRUE(Rendering::CapturedLayers());

    Scenes::Unload(map);
    // The capture of layers must end with the map that asked for it.
    EXPECT_FALSE(Rendering::CapturedLayers());
}

TEST_F(MapTest, TheHighlightGoesToTheLevelToPlayNext) {
    // Without a previous level the highlight goes to C, the furthest unlocked one. A lost level
    // keeps it, and a win moves it on, from Two to Big. After Big the next level is still locked,
    // so it stays on C. Four has no pin on this map and falls back to A.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {nullptr, false, "C"}, {"One", false, "A"}, {"Two", true, "C"}, {"Big", true, "C"}, {"Four", true, "A"}};
    Levels().Utils.UnlockLevel(Info("Two"));
    Levels().Utils.UnlockLevel(Info("Big"));
    for (const auto& [previous, won, expected] : cases) {
        Levels().PreviousLevelInfo = previous ? Info(previous) : nullptr;
        Levels().PreviousLevelWasWon = won;
        Scene& map = OpenMap();
        // The highlighter is loaded switched off, so it picks its pin here, once the map has
        // settled.
        Find<MapPinHighlighter>().SetEnabled(true);
        Frame();
        EXPECT_TRUE(Find(expected).FindBelow("YouAreHere")->IsActive()) << expected;
        EXPECT_EQ(Pager().CurrentNode(), Find<MapPin>(expected).PageIndex());
        Scenes::Unload(map);
    }
}

TEST_F(MapTest, DetailsShowTheTokensAndFruitOfTheSave) {
    Info("One")->CompletionFruits = 10;
    LevelSave& save = SaveOf("One");
    save.Tokens = "B";
    save.SetCustom("fruit", "xyz");
    save.SetCustom("fruitGOLD", "g");
    OpenMap();
    const auto opacity = [](const char* token) { return Find<Image>(token).Tint.A; };
    auto& pin = Find<ButtonPlayLevelNew>("A");

    pin.OnDetailsShow(*Info("One"));
    // A golden fruit counts as three: three plain ones and one golden make 6. Further down four
    // golden ones would make 12, which is capped at the level's 10.
    EXPECT_EQ(Find<Text>("Berries").GetText(), "6/10");
    EXPECT_EQ((Vec3{opacity("TokenA"), opacity("TokenB"), opacity("TokenC")}), Vec3(0.3f, 1, 0.3f));
    EXPECT_FALSE(Find("Seconds").IsActive());

    // With special tokens the icons follow the save's "crystal" entry, not Tokens. The "other"
    // entry holds a B that must not light the second icon.
    save.CustomJSON = {{"other", "AB"}, {"crystal", "A"}, {"fruitGOLD", "gggg"}};
    Info("One")->SpecialTokens.assign(2, &FindAsset<ScriptableWithIDNameSprite>("Crystal"));
    pin.OnDetailsShow(*Info("One"));
    EXPECT_EQ(Find<Text>("Berries").GetText(), "10/10");
    EXPECT_EQ((Vec2{opacity("TokenA"), opacity("TokenB")}), Vec2(1, 0.3f));
}

TEST_F(MapTest, TheScrollerKeepsTheCameraBetweenItsLimits) {
    Load(R"(
- {use: MapCamera}
- {name: Edge, at: [-4.4, 0]}
- {name: Start}
- {name: End, at: [40, 0]}
- use: ScreenCanvas
  MapScroller: {_scroll: ., _startNode: Start, _endNode: End, _startHardLimit: Edge, _camera: MapCamera}
  ScrollRect: {Content: Strip, Horizontal: true, Vertical: false}
  children: [{name: Strip, RectTransform: {Anchor: stretch, Size: [2000, 0]}}]
)");
    // 99 stops at the End node, 40. -99 stops at 2 and not at Start's 0, because the hard limit
    // holds back the edge of the view: with the camera at 2, Edge at -4.4 lies 6.4 units to its
    // left.
    for (const auto& [goal, reached] : {std::pair{30, 30}, {99, 40}, {-99, 2}}) {
        Find<MapScroller>().ScrollTo({goal, 0}, false);
        Advance(0.5);
        EXPECT_NEAR(CameraX(), reached, 0.01);
    }
}

} // namespace
} // namespace bb
