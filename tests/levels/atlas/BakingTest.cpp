/*
 * Bakes sprites, skeletons, ground shapes and screen images onto shared atlas pages and checks
 * that the picture stays the same while draw calls fall. The comparing tests take a picture and a
 * draw call count, run the baker, let frames pass and measure again. The others follow the pages
 * themselves: when they are released, what is left off them, and whether they can be made ahead of
 * use.
 */
#include "engine/animation/skeleton/SkeletonFixedTimestep.h"
#include "engine/device/Window.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/shape/SpriteShapeController.h"
#include "engine/ui/Image.h"
#include "levels/atlas/BakeUIAtlas.h"
#include "levels/atlas/RuntimeSkeletonAtlass.h"
#include "levels/atlas/SkeletonAtlasBuilder.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

// Filtering moves the edges of outlines a little, and pages have no smaller copies for pictures shown small; a wrong
// or misplaced picture changes far more.
constexpr int FILTERING = 72;
// The largest share of pixels that may differ: in a picture of 100,000 pixels, fewer than 200.
constexpr float FEW = 0.002f;

class BakingTest : public EngineTest {
protected:
    static bool OnAtlas(const Sprite* sprite) {
        // Pages are known by their texture's name, which carries a number after this prefix, as in
        // RuntimeGeneratedAtlass:1.
        return sprite->GetTexture()->Name().starts_with("RuntimeGeneratedAtlass");
    }
};

TEST_F(BakingTest, ALevelLooksTheSameInFewerDrawCalls) {
    Load(R"(
assets:
  Shine: {type: Material, Shader: Sprite/Additive}
scene:
  - {Camera: {}, at: [10, 4]}
  - {use: BramblewoodBackdrop}
  - {use: BramblewoodGround, points: [[-5, 0], [8, 0], [14, 2], [20, 2]]}
  - {use: BramblewoodOak, at: [2, 0]}
  - {use: Prop, at: [4, 0], each: [{picture: objects/crate}, {picture: objects/spikes, at: [2, 0]}, {picture: pickups/berry}]}
  - {at: [12, 7], SpriteRenderer: {Sprite: objects/water-body, Mode: Tiled, Size: [7, 3]}}
  - {name: Shiny, at: [18, 6], SpriteRenderer: {Sprite: pickups/crystal, Material: Shine}}
  - {name: One, at: [16, 2], SkeletonAnimation: {Skeleton: PellikSkeleton, Skin: base}}
  - {name: Two, at: [19, 2], SkeletonAnimation: {Skeleton: PellikSkeleton, Skin: base, UpdateWhenInvisible: Nothing}}
)");
    // Stops the skeletons' animation, which would otherwise change the picture between the two
    // shots.
    Time::SetScale(0);
    Frame();
    const Bitmap before = TakePicture();
    const int callsBefore = Rendering::DrawCalls();
    Scene& optimiser = Load("- {use: LevelOptimiser}");
    Frames(2);
    // The optimiser goes before the second picture, so the result has to stand without the scene
    // that made it.
    Scenes::Unload(optimiser);
    Frame();

    // The picture comes before the count here as it did above, so both counts belong to the same
    // kind of frame.
    EXPECT_LT(DifferingShare(before, TakePicture(), FILTERING), FEW);
    EXPECT_LT(Rendering::DrawCalls(), callsBefore);
    // A custom shader keeps its material, which is logged once, but the sprite itself still moves
    // to the atlas.
    EXPECT_TRUE(OnAtlas(Find<SpriteRenderer>("Shiny").GetSprite()));
    EXPECT_EQ(Logged("Skipping material replacement for Shiny because it has a custom shader Sprite/Additive"), 1);
    // The baked skeleton is a copy, so the shared asset stays as it was. One and Two have the same
    // skeleton and skin and therefore share one copy.
    EXPECT_NE(Find<SkeletonAnimation>("One").GetData(), &FindAsset<SkeletonData>("PellikSkeleton"));
    EXPECT_EQ(Find<SkeletonAnimation>("One").GetData(), Find<SkeletonAnimation>("Two").GetData());
    EXPECT_TRUE(Find("One").Get<SkeletonFixedTimestep>());
    // Two differs from One in UpdateWhenInvisible: Nothing, and gets no fixed timestep.
    EXPECT_FALSE(Find("Two").Get<SkeletonFixedTimestep>());
    EXPECT_FALSE(Scenes::FindFirst<SpriteShapeController>());
    // The shape's controller is gone but its ground must still be solid. From y = 9 the ground at
    // y = 2 is 7 away, so a ray of 7.1 just reaches it.
    EXPECT_TRUE(Physics::Raycast({17, 9}, {0, -1}, 7.1f, LayerMask::Of("Ground")));
}

TEST_F(BakingTest, WhatOutlivesALevelKeepsNoOlderPagesAlive) {
    AddSprite("quarters", Quarters(200));
    Load("- {SpriteRenderer: {Sprite: quarters}}");
    // A weak pointer, so that the test does not keep the page alive itself. It starts empty and so
    // counts as expired in the first round.
    std::weak_ptr<Texture> previousPage;
    for (int level = 0; level < 3; ++level) {
        Scene& scene = Load("- {use: LevelOptimiser}\n- {SpriteRenderer: {Sprite: quarters}}");
        Frame();
        EXPECT_TRUE(previousPage.expired());
        Scenes::Unload(scene);
        Frame();
        // The sprite found here belongs to the first scene, which is never unloaded. The next
        // level has to move it to a new page, or the old one could not expire.
        previousPage = Find<SpriteRenderer>().GetSprite()->GetTexture();
    }
    // After three moves from page to page the sprite must still show its own picture, with red in
    // the upper left quarter.
    EXPECT_TRUE(Shows(TakePicture(), {-0.5f, 0.5f}, RED_PIXEL));
}

TEST_F(BakingTest, ASkeletonWithAHugePictureKeepsItsOwnData) {
    AddSprite("huge", {1025, 4});
    Load(R"(
assets:
  Giant: {type: SkeletonData, Bones: [{Name: trunk}], Slots: [{Name: body, Bone: trunk, Picture: huge}]}
scene:
  - {name: Giant, SkeletonAnimation: {Skeleton: Giant}}
  - {name: Runner, SkeletonAnimation: {Skeleton: PellikSkeleton, Skin: base}}
  - {RuntimeSkeletonAtlass: {Animations: [Giant, Runner]}}
)");
    Frame();
    // The picture 1025 pixels wide leaves Giant with its original data, and Runner, listed with
    // it, is baked all the same.
    EXPECT_EQ(Find<SkeletonAnimation>("Giant").GetData(), &FindAsset<SkeletonData>("Giant"));
    EXPECT_TRUE(OnAtlas(Find<SkeletonAnimation>("Runner").GetData()->Pictures().front()));
}

// A level places its character only once it shows, which would make the character's pages in that frame.
TEST_F(BakingTest, ASkeletonToComeFindsItsPagesMadeAhead) {
    ASSERT_TRUE(Window::MakeContextCurrent());
    Load(R"(
- {Camera: {}}
- name: Look
  active: false
  RuntimeSkeletonAtlass: {Animations: [Figure]}
  children: [{name: Figure, SkeletonAnimation: {Skeleton: PellikSkeleton, Skin: base}}]
- {name: Holder}
)");
    const auto drawnFrames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            Rendering::DrawFrame();
        }
    };
    // Look is inactive and stays so. Each call makes a copy, switches it on and draws one frame,
    // as a level would when it places its character.
    const auto place = [&] {
        Object& placed = Instantiate(Find("Look"));
        placed.SetActive(true);
        drawnFrames(1);
        return placed.GetInChildren<SkeletonAnimation>()->GetData();
    };
    RuntimeSkeletonAtlass::PrepareFor(Find("Look"), Find("Holder"));
    drawnFrames(1);
    // Preparation is spread over frames. The limit of 100 keeps the test from hanging if it never
    // finishes.
    for (int frames = 0; Rendering::MakingReady() && frames < 100; ++frames) {
        drawnFrames(1);
    }
    const int stored = Rendering::StoredTextures();
    const SkeletonData* first = place();
    EXPECT_TRUE(OnAtlas(first->Pictures().front()));
    // An equal count means that placing the character stored no new texture, so the work was done
    // before it showed.
    EXPECT_EQ(Rendering::StoredTextures(), stored) << "the page was made again";
    EXPECT_EQ(place(), first);
}

TEST_F(BakingTest, AScreenLooksTheSameInFewerDrawCalls) {
    AddSprite("wide", {600, 20, GREEN_PIXEL});
    Load(R"(
- use: ScreenCanvas
  children:
    - {name: Plain, RectTransform: {Size: [900, 500]}, Image: {Color: blue}}
    - {RectTransform: {Size: [700, 400]}, Image: {Sprite: ui/kit/panel}}
    - {RectTransform: {Size: [300, 90]}, Image: {Sprite: ui/kit/button-green}}
    - {name: Wide, at: [0, 300], RectTransform: {}, Image: {Sprite: wide}}
    - {name: Berry, RectTransform: {}, Image: {Sprite: pickups/berry}}
    - {name: Hidden, active: false, RectTransform: {}, Image: {Sprite: pickups/jam}}
)");
    Frame();
    const Bitmap before = TakePicture();
    const int callsBefore = Rendering::DrawCalls();
    Find("ScreenCanvas").Add<BakeUIAtlas>();
    Frame();
    EXPECT_LT(DifferingShare(before, TakePicture(), FILTERING), FEW);
    EXPECT_LT(Rendering::DrawCalls(), callsBefore);
    // Plain has a colour and no sprite, yet it gets one on the page, so that it need not break the
    // batch. Hidden is baked too although it is inactive, while Wide, 600 pixels across, keeps its
    // own texture.
    EXPECT_TRUE(OnAtlas(Find<Image>("Plain").GetSprite()));
    EXPECT_TRUE(OnAtlas(Find<Image>("Hidden").GetSprite()));
    EXPECT_FALSE(OnAtlas(Find<Image>("Wide").GetSprite()));

    // As code that refreshes an icon does.
    auto& berry = Find<Image>("Berry");
    berry.SetSprite(&FindAsset<Sprite>("pickups/berry"));
    EXPECT_TRUE(OnAtlas(berry.GetSprite()));
    // Jam is on the page as well, through Hidden, but Berry was not baked with it and so shows the
    // sprite it is given. The original berry, in contrast, is exchanged for its baked copy.
    berry.SetSprite(&FindAsset<Sprite>("pickups/jam"));
    EXPECT_EQ(berry.GetSprite(), &FindAsset<Sprite>("pickups/jam"));
}

} // namespace
} // namespace bb
