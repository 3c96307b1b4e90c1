/*
 * Sets a shared index and checks which object, colour and shape the components pick for it when
 * their object is enabled.
 */
#include "character/levelfx/ShowByIndexKinds.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using ShowByIndexTest = EngineTest;

// With two entries, index 4 loops to 0 and shows A and Grass, while the colour, which has no loop
// set, clamps to the last entry, green. Index -1 shows neither object and clamps the colour to
// red; the shape still reads Moss, as in the case before, so the order of the cases matters.
TEST_F(ShowByIndexTest, LoopsOrClampsEachTimeItIsEnabled) {
    Load(R"(
assets:
  Index: {type: ValueInt}
  Grass: {type: SpriteShape}
  Moss: {type: SpriteShape}
scene:
  - name: Chooser
    SpriteRenderer: {}
    SpriteShapeController: {}
    ShowByIndexObject: {_indexValue: Index, _outOfRange: Loop, _objects: [A, B]}
    ShowByIndexSpriteRendererColor: {_indexValue: Index, _renderer: Chooser, _objects: ["#ff0000", "#00ff00"]}
    ShowByIndexSpriteRendererSprite: {_indexValue: Index, _renderer: Chooser}
    ShowByIndexSpriteShapeTexture: {_indexValue: Index, _outOfRange: Loop, _controller: Chooser, _objects: [Grass, Moss]}
  - {name: A}
  - {name: B}
)");
    struct Case {
        int Value;
        bool ShowsA;
        bool ShowsB;
        float Green;
        std::string Shape;
    };
    for (const Case& expected :
         {Case{4, true, false, 1, "Grass"}, {1, false, true, 1, "Moss"}, {-1, false, false, 0, "Moss"}}) {
        SCOPED_TRACE(expected.Value);
        FindAsset<ValueInt>("Index").SetValue(expected.Value);
        // Switching off and on makes the components apply the new index.
        Find("Chooser").SetActive(false);
        Find("Chooser").SetActive(true);
        EXPECT_EQ(Find("A").IsActive(), expected.ShowsA);
        EXPECT_EQ(Find("B").IsActive(), expected.ShowsB);
        EXPECT_EQ(Find<SpriteRenderer>().Tint.G, expected.Green);
        EXPECT_EQ(Find<SpriteShapeController>().Shape()->AssetName(), expected.Shape);
    }
}

} // namespace
} // namespace bb
