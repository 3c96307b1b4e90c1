/*
 * Turns a sprite shape into plain meshes and checks that they look like the shape, then tests the
 * helpers for outlines and packed pairs of numbers. BakeRenderer builds the pieces below the
 * shape's object and switches the original renderer off.
 */
#include <set>

#include "engine/device/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shape/SpriteShapeController.h"
#include "engine/render/shape/SpriteShapeRenderer.h"
#include "levels/atlas/SpriteShapeBaker.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

using SpriteShapeBakerTest = EngineTest;

TEST_F(SpriteShapeBakerTest, BakedMeshesLookLikeTheShape) {
    Screen::SetSize(640, 360);
    AddSprite("fill", Quarters(300), {}, {}, TextureWrap::Repeat);
    AddSprite("top", Quarters(120));
    AddSprite("side", {80, 40, BLUE_PIXEL});
    Load(R"(
assets:
  Earth: {type: SpriteShape, Fill: fill, Top: top, Side: side}
scene:
  - name: Hill
    at: [-10, -2]
    SpriteShapeController: {Shape: Earth, Points: [[0, 0], [8, 0], [14, 4], [20, 4]]}
    SpriteShapeRenderer: {Tint: "#c0ffff"}
)");
    const Bitmap before = TakePicture();
    Object& hill = Find("Hill");
    const auto bake = [&] {
        SpriteShapeBaker::BakeRenderer(Find<SpriteShapeController>(), Find<SpriteShapeRenderer>());
    };
    // An inactive shape must be left alone, so baking it adds no children. It is switched on again
    // before the real bake.
    hill.SetActive(false);
    bake();
    EXPECT_EQ(hill.ChildCount(), 0);

    hill.SetActive(true);
    bake();
    // Left on, the original would draw over its baked pieces, and the comparison below would prove
    // nothing.
    EXPECT_FALSE(Find<SpriteShapeRenderer>().IsEnabled());
    EXPECT_LT(DifferingShare(before, TakePicture(), 64), 0.005);
    // A set of pointers counts distinct material objects, so edge pieces that share one material
    // count once.
    std::set<const Material*> materials;
    for (const MeshRenderer* piece : hill.GetAllInChildren<MeshRenderer>()) {
        materials.insert(piece->SharedMaterial);
    }
    EXPECT_EQ(materials.size(), 2U) << "one for the fill, one for all the edges";
}

TEST_F(SpriteShapeBakerTest, AnOutlineLeavesOutSharedEdges) {
    const auto mesh = std::make_shared<Mesh>();
    mesh->AddQuad({{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}});
    std::vector<int> outline;
    SpriteShapeBaker::GetOutline(*mesh, outline);
    // The numbers are vertex indices in pairs. The quad's two triangles share the diagonal 0-2,
    // which is left out, and the four sides remain: 0-1, 1-2, 0-3 and 2-3.
    EXPECT_EQ(outline, (std::vector{0, 1, 1, 2, 0, 3, 2, 3}));
    // Two negative numbers, because the sign of one half must not spill into the other when both
    // are packed into one value.
    EXPECT_EQ(SpriteShapeBaker::long2doubleInt(SpriteShapeBaker::doubleInt2long(-1, -7)), std::pair(-1, -7));

    Object& place = Object::Create("Place");
    place.SetPosition({5, 0});
    const auto lines =
        SpriteShapeBaker::BuildGo(place, place, mesh, nullptr).Add<SpriteShapeBaker::DrawMeshPoints>().GuideLines();
    ASSERT_EQ(lines.size(), 4U);
    // The lines are in world space: the side from (0, 0) to (1, 0) is moved by the object's
    // position of 5.
    EXPECT_EQ(lines[0], std::pair(Vec2(5, 0), Vec2(6, 0)));
}

} // namespace
} // namespace bb
