#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Workers.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/TextureStore.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize(640, 360);
        AddSprite("quarters", Quarters(200));
        AddSprite("white", {200, 200, WHITE_PIXEL});
    }

    // An opaque colour over the whole screen, which hides all beneath it; inactive at first.
    static constexpr const char* COVER = R"(
- name: Cover
  active: false
  Canvas: {}
  children: [{RectTransform: {Anchor: stretch, Margin: -20}, Image: {Color: "#204010"}}]
)";

    // The quarters, 200 pixels a side, counting how often they are read.
    static std::unique_ptr<Sprite> CountedQuarters(std::atomic<int>& reads) {
        return Sprite::Create(Texture::FromPng("hidden", 200, 200, TextureWrap::Clamp, [&reads] {
            ++reads;
            return Quarters(200).ToPng();
        }));
    }

    // Half of what the device keeps.
    static std::unique_ptr<Sprite> HalfTheDevice() {
        constexpr int WIDTH = 2048;
        constexpr auto HEIGHT = static_cast<int>(TextureStore::BUDGET_BYTES / 2 / 4 / WIDTH);
        return Sprite::Create(Texture::FromBitmap(Bitmap(WIDTH, HEIGHT, WHITE_PIXEL)));
    }
    static std::vector<std::unique_ptr<Sprite>> HalvesOfTheDevice(int count) {
        std::vector<std::unique_ptr<Sprite>> halves;
        for (int i = 0; i < count; ++i) {
            halves.push_back(HalfTheDevice());
        }
        return halves;
    }

    // A scene of two renderers under Old, which show the first two of `large`, and one under New for the third.
    void LoadOldAndNew(const std::vector<std::unique_ptr<Sprite>>& large, const std::string& more = {}) {
        Load(R"(
- {name: Old, children: [{SpriteRenderer: {}}, {SpriteRenderer: {}}]}
- {name: New, active: false, SpriteRenderer: {}}
)" + more + std::string(COVER));
        const auto old = Find("Old").GetAllInChildren<SpriteRenderer>();
        old[0]->SetSprite(large[0].get());
        old[1]->SetSprite(large[1].get());
        Find<SpriteRenderer>("New").SetSprite(large[2].get());
    }

    // Frames drawn into the window, where what a cover hides is made ready over frames.
    void DrawnFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            Rendering::DrawFrame();
        }
    }
};

TEST_F(DrawingTest, SpritesFollowTheirObjectsAndTheCamera) {
    Load(R"(
- {name: Eye, at: [100, 50], Camera: {Size: 5, Background: "#ffff00"}}
- {at: [96, 50], SpriteRenderer: {Sprite: quarters}}
- {at: [100, 50], rotation: 90, SpriteRenderer: {Sprite: quarters}}
- {at: [104, 50], SpriteRenderer: {Sprite: quarters, FlipX: true, Tint: "#ffffff80"}}
- {name: Away, at: [0, 0], SpriteRenderer: {Sprite: white}}
)");
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {95.5f, 50.5f}, RED_PIXEL));
    EXPECT_TRUE(Shows(picture, {95.5f, 49.5f}, BLUE_PIXEL));
    EXPECT_TRUE(Shows(picture, {99.5f, 50.5f}, GREEN_PIXEL));
    EXPECT_TRUE(Shows(picture, {104.5f, 50.5f}, {255, 127, 0}));
    EXPECT_TRUE(Shows(picture, {100, 53}, {255, 255, 0}));
    EXPECT_EQ(Rendering::DrawCalls(), 1);

    EXPECT_FALSE(Find<SpriteRenderer>("Away").IsVisible());
    EXPECT_NEAR(Camera::Main()->WorldToScreen({100, 55}).y, 360, 0.01);
    EXPECT_NEAR(Camera::Main()->ViewportToWorld({1, 0.5f}).x, 100 + 5 * 640 / 360.0, 0.01);
    Find("Eye").SetPosition({0, 5.9f});
    EXPECT_TRUE(Find<SpriteRenderer>("Away").IsVisible());
}

TEST_F(DrawingTest, LayersOrdersAndGroupsDecideWhatIsInFront) {
    Load(R"(
- {at: [-5, 0], SpriteRenderer: {Sprite: white, Tint: "#ff0000", Layer: Foreground, Order: -9}}
- {at: [-5, 0], SpriteRenderer: {Sprite: white, Order: 9}}
- {at: [0, 0], SpriteRenderer: {Sprite: white}}
- {at: [0, 0], SpriteRenderer: {Sprite: quarters}}
- {at: [0, 0], SpriteRenderer: {Sprite: white, Tint: "#00ff00"}}
- {at: [5, 0], SpriteRenderer: {Sprite: white, Tint: "#0000ff", Order: 2}}
- name: Group
  at: [5, 0]
  SortingGroup: {Order: 1}
  children:
    - {SpriteRenderer: {Sprite: white, Tint: "#ff0000", Order: 50}}
    - {SpriteRenderer: {Sprite: white}}
)");
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {-5, 0}, RED_PIXEL));
    EXPECT_TRUE(Shows(picture, {-0.5f, 0.5f}, GREEN_PIXEL)) << "batching must not move a sprite behind another";
    EXPECT_TRUE(Shows(picture, {5, 0}, BLUE_PIXEL));
    Find<SortingGroup>("Group").Layer = SortingLayer::UI;
    EXPECT_TRUE(Shows(TakePicture(), {5, 0}, RED_PIXEL));
}

TEST_F(DrawingTest, SlicedAndTiledSpritesKeepTheirScale) {
    Bitmap frame(100, 100, RED_PIXEL);
    frame.Paste({50, 50, BLUE_PIXEL}, 25, 25);
    AddSprite("frame", frame, {0, 0}, {25, 25, 25, 25});
    Load(R"(
- {at: [-12, 0], SpriteRenderer: {Sprite: frame, Mode: Sliced, Size: [10, 4]}}
- {at: [0, 0], SpriteRenderer: {Sprite: frame, Mode: Tiled, Size: [3.5, 0]}}
)");
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {-11.9f, 2}, RED_PIXEL));
    EXPECT_TRUE(Shows(picture, {-11.3f, 3.4f}, BLUE_PIXEL));
    EXPECT_TRUE(Shows(picture, {2.1f, 0.5f}, RED_PIXEL));
    EXPECT_TRUE(Shows(picture, {3.4f, 0.5f}, BLUE_PIXEL));
    EXPECT_TRUE(Shows(picture, {3.6f, 0.5f}, BLACK_PIXEL));
}

TEST_F(DrawingTest, OnlyTheOpaquePartsOfAPanelAreDrawnUnblended) {
    // A clear rim round a red frame round a blue middle; the flaw is a faint pixel of the middle, off its centre.
    struct Case {
        const char* Name;
        std::optional<Vec2> Flaw;
    };
    for (const Case& test : {Case{"solid", {}}, Case{"flawed", Vec2{30, 60}}}) {
        Bitmap pixels(100, 100);
        pixels.Paste({90, 90, RED_PIXEL}, 5, 5);
        pixels.Paste({60, 60, BLUE_PIXEL}, 20, 20);
        if (test.Flaw) {
            pixels.Paste({1, 1, {0, 0, 128, 128}}, static_cast<int>(test.Flaw->x), static_cast<int>(test.Flaw->y));
        }
        const Sprite& panel = AddSprite(test.Name, pixels, {0.5f, 0.5f}, {25, 25, 25, 25});
        DrawList list;
        list.Reset({640, 360});
        // The middle, from 25 to 75 of the picture, is stretched seven times across and five times up.
        DrawSliced(list, panel, {{0, 0}, {400, 300}}, 1, Color::White());
        const Rect flaw{{60, 200}, {67, 205}};
        Rect opaque;
        for (const DrawBatch& batch : list.Batches()) {
            for (std::size_t i = 0; batch.Opaque && i + 2 < batch.Indices.size(); i += 3) {
                const auto corner = [&](std::size_t which) {
                    return list.Vertices()[batch.Indices[i + which]].Position;
                };
                const Rect triangle = Rect{corner(0), corner(0)}.Including(corner(1)).Including(corner(2));
                EXPECT_FALSE(test.Flaw && triangle.Overlaps(flaw)) << test.Name;
                opaque = opaque.Size().x > 0 ? opaque.Including(triangle) : triangle;
            }
        }
        // Most of the middle is solid either way, but never the rim.
        EXPECT_GT(opaque.Size().x * opaque.Size().y, 200 * 200) << test.Name;
        EXPECT_TRUE(Rect({{15, 15}, {385, 285}}).Contains(opaque.Min)) << test.Name;
        EXPECT_TRUE(Rect({{15, 15}, {385, 285}}).Contains(opaque.Max)) << test.Name;
    }
}

TEST_F(DrawingTest, ASmallPanelsMiddleSharesACallRatherThanTakeOne) {
    Bitmap pixels(100, 100);
    pixels.Paste({90, 90, RED_PIXEL}, 5, 5);
    pixels.Paste({60, 60, BLUE_PIXEL}, 20, 20);
    const Sprite& panel = AddSprite("panel", pixels, {0.5f, 0.5f}, {25, 25, 25, 25});
    DrawList list;
    list.Reset({640, 360});
    // Alone, with its frame.
    DrawSliced(list, panel, {{0, 0}, {300, 150}}, 1, Color::White());
    ASSERT_EQ(list.Batches().size(), 1);
    EXPECT_FALSE(list.Batches().front().Opaque);
    // On a large panel, with the middle of that, which has a call of its own.
    list.Reset({640, 360});
    DrawSliced(list, panel, {{0, 0}, {400, 300}}, 1, Color::White());
    DrawSliced(list, panel, {{60, 60}, {340, 240}}, 1, Color::White());
    ASSERT_EQ(list.Batches().size(), 2);
    EXPECT_TRUE(list.Batches()[0].Opaque);
    EXPECT_EQ(list.Batches()[0].Indices.size(), 12);
}

TEST_F(DrawingTest, LightsColourLitSpritesAndGlow) {
    Load(R"(
assets:
  Unlit: {type: Material, Shader: Sprite/Unlit}
scene:
  - {Light2D: {Kind: Global, Tint: "#0000ff"}}
  - {at: [-5, 0], SpriteRenderer: {Sprite: white}}
  - {at: [0, 0], SpriteRenderer: {Sprite: white, Material: Unlit}}
  - {at: [5, 0], SpriteRenderer: {Sprite: white}, Light2D: {Tint: "#ff0000", Intensity: 2, Size: 3}}
)");
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {-5, 0}, BLUE_PIXEL));
    EXPECT_TRUE(Shows(picture, {0, 0}, WHITE_PIXEL));
    EXPECT_TRUE(Shows(picture, {5, 0}, {255, 0, 255}));
    EXPECT_TRUE(Shows(picture, {7.5f, 2.5f}, BLACK_PIXEL));
}

TEST_F(DrawingTest, GreyscaleRedrawsOnlyTheCapturedLayers) {
    Load(R"(
assets:
  Grey: {type: Material, Shader: Greyscale, Floats: {_Saturation: 0, _Contrast: 1}}
scene:
  - {at: [-3, 2], SpriteRenderer: {Sprite: quarters}}
  - {SpriteRenderer: {Material: Grey, Size: 100, Layer: Foreground}}
  - {at: [3, 2], SpriteRenderer: {Sprite: quarters, Layer: UI}}
)");
    EXPECT_TRUE(Shows(TakePicture(), {-3.5f, 2.5f}, RED_PIXEL));
    Rendering::SetCapturedLayers(SortingLayer::Default);
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {-3.5f, 2.5f}, {76, 76, 76}));
    EXPECT_TRUE(Shows(picture, {2.5f, 2.5f}, RED_PIXEL));
    FindAsset<Material>("Grey").SetFloat(Material::CONTRAST, 0);
    EXPECT_TRUE(Shows(TakePicture(), {-3.5f, 2.5f}, {128, 128, 128}));
}

TEST_F(DrawingTest, ParallaxRepeatsForEverAndLeavesNoGapBelow) {
    Bitmap hills(1000, 400);
    hills.Paste({1000, 100, GREEN_PIXEL}, 0, 0);
    hills.Paste({100, 100, RED_PIXEL}, 450, 200);
    AddSprite("hills", hills, {0.5f, 0});
    Load(R"(
- {name: Eye, Camera: {}}
- {ParallaxLayer: {Sprite: white, FillView: true, Scroll: 0, Layer: Sky}}
- {ParallaxLayer: {Sprite: hills, Scroll: [0.5, 0.1], MaxShift: 1, Layer: Far}}
)");
    const Vec2 eye{20004, -500};
    Find("Eye").SetPosition(eye);
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, eye + Vec2{-2, 3.5f}, RED_PIXEL));
    EXPECT_TRUE(Shows(picture, eye + Vec2{8, 3.5f}, RED_PIXEL));
    EXPECT_TRUE(Shows(picture, eye + Vec2{13.3f, 7.4f}, WHITE_PIXEL));
    EXPECT_TRUE(Shows(picture, eye + Vec2{-13.3f, -7.4f}, GREEN_PIXEL));
}

TEST_F(DrawingTest, PicturesAreReadOnceWhenSeenAndDroppedWithTheirSprite) {
    int reads = 0;
    auto sprite = Sprite::Create(Texture::FromPng("lazy", 200, 200, TextureWrap::Clamp, [&] {
        ++reads;
        return Quarters(200).ToPng();
    }));
    const auto broken = Sprite::Create(Texture::FromPng("broken", 200, 200, TextureWrap::Clamp, [] { return "junk"; }));
    Load("- {name: Thing, at: [99, 0], SpriteRenderer: {}}");
    Find<SpriteRenderer>().SetSprite(sprite.get());
    Frames(3);
    TakePicture();
    EXPECT_EQ(reads, 0);

    Find("Thing").SetPosition({0, 0});
    TakePicture();
    EXPECT_TRUE(Shows(TakePicture(), {-0.5f, 0.5f}, RED_PIXEL));
    EXPECT_EQ(reads, 1);

    sprite.reset();
    Find<SpriteRenderer>().SetSprite(broken.get());
    EXPECT_TRUE(Shows(TakePicture(), {0, 0}, BLACK_PIXEL));
    EXPECT_EQ(Logged("'broken' cannot be read"), 1);
    EXPECT_EQ(Rendering::StoredTextures(), 0);
}

TEST_F(DrawingTest, ASheetsSourcesAreDecodedOnlyAMebibyteAheadOfItsCopies) {
    // Twelve pictures of a quarter of a mebibyte each, on a sheet of four by three.
    constexpr int SIDE = 256;
    std::vector<TexturePtr> sources;
    std::size_t mostHeld = 0;
    RenderTarget target;
    for (int i = 0; i < 12; ++i) {
        sources.push_back(Texture::FromPng("source", SIDE, SIDE, TextureWrap::Clamp, [&] {
            // Read as it is fetched: what the others hold then, and its own.
            mostHeld =
                std::max(mostHeld, 1 + static_cast<std::size_t>(std::ranges::count_if(
                                           sources, [](const TexturePtr& source) { return source->Fetched(); })));
            return Bitmap(SIDE, SIDE, RED_PIXEL).ToPng();
        }));
        const Vec2 corner{static_cast<float>(i % 4 * SIDE), static_cast<float>(i / 4 * SIDE)};
        target.Draw(sources.back(), {corner, corner + Vec2(SIDE)});
    }
    auto sheet = std::make_shared<Texture>(4 * SIDE, 3 * SIDE);
    target.CopyTo(*sheet);
    const auto sprite = Sprite::Create(sheet);
    Load("- {SpriteRenderer: {}}");
    Find<SpriteRenderer>().SetSprite(sprite.get());
    EXPECT_TRUE(Shows(TakePicture(), {0, 0}, RED_PIXEL));
    // The copy being made, and four more.
    EXPECT_EQ(mostHeld, std::min<std::size_t>(5, 2 * Workers::Count()));
}

TEST_F(DrawingTest, WhenTexturesTakeTooMuchTheLongestUnusedIsForgottenButNotWhatWasJustShown) {
    // Each set takes more than the device keeps.
    const std::vector<std::unique_ptr<Sprite>> first = HalvesOfTheDevice(3);
    const std::vector<std::unique_ptr<Sprite>> second = HalvesOfTheDevice(3);
    int reads = 0;
    const auto small = Sprite::Create(Texture::FromPng("small", 200, 200, TextureWrap::Clamp, [&] {
        ++reads;
        return Quarters(200).ToPng();
    }));
    Load(R"(
- {name: Small, at: [0, 0], SpriteRenderer: {}}
- {name: Large, at: [99, 0], children: [{SpriteRenderer: {}}, {SpriteRenderer: {}}, {SpriteRenderer: {}}]}
)");
    Find<SpriteRenderer>("Small").SetSprite(small.get());
    const auto show = [&](const std::vector<std::unique_ptr<Sprite>>& set) {
        const auto renderers = Find("Large").GetAllInChildren<SpriteRenderer>();
        for (std::size_t i = 0; i < set.size(); ++i) {
            renderers[i]->SetSprite(set[i].get());
        }
        Find("Small").SetPosition({99, 0});
        Find("Large").SetPosition({0, 0});
        TakePicture();
        Find("Large").SetPosition({99, 0});
        Find("Small").SetPosition({0, 0});
    };
    EXPECT_TRUE(Shows(TakePicture(), {-0.5f, 0.5f}, RED_PIXEL));

    Advance(0.1);
    show(first);
    EXPECT_TRUE(Shows(TakePicture(), {-0.5f, 0.5f}, RED_PIXEL));
    EXPECT_EQ(reads, 1);

    Advance(1.5);
    show(second);
    const Bitmap again = TakePicture();
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(Shows(again, {-0.5f, 0.5f}, RED_PIXEL));
    EXPECT_TRUE(Shows(again, {0.5f, -0.5f}, WHITE_PIXEL));
}

TEST_F(DrawingTest, WhatACoverHidesIsForgottenToMakeRoomAndMadeAgainOnlyWhenShown) {
    // Two of them take all that the device keeps.
    const std::vector<std::unique_ptr<Sprite>> large = HalvesOfTheDevice(3);
    LoadOldAndNew(large);
    TakePicture();
    const int shown = Rendering::StoredTextures();

    // The new picture comes behind the cover, which has long hidden the old ones: one of those makes room, and stays
    // forgotten while it is hidden.
    Find("Cover").SetActive(true);
    Advance(0.5);
    Find("New").SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(Shows(TakePicture(), {0, 0}, {32, 64, 16}));
    }
    EXPECT_EQ(Rendering::StoredTextures(), shown);

    Find("Cover").SetActive(false);
    Find("New").SetActive(false);
    EXPECT_TRUE(Shows(TakePicture(), {0, 0}, WHITE_PIXEL));
    EXPECT_EQ(Rendering::StoredTextures(), shown + 1);
}

// Under a cover nothing is drawn, so the screen it came over moments ago makes room for what comes behind it once it
// has been hidden for a few frames, where a picture drawn moments ago is otherwise kept.
TEST_F(DrawingTest, WhatACoverHasHiddenForAFewFramesMakesRoomThoughItWasDrawnMomentsAgo) {
    ASSERT_TRUE(Window::MakeContextCurrent());
    const std::vector<std::unique_ptr<Sprite>> large = HalvesOfTheDevice(4);
    LoadOldAndNew(large, "- {name: Newer, active: false, SpriteRenderer: {}}\n");
    Find<SpriteRenderer>("Newer").SetSprite(large[3].get());
    DrawnFrames(2);
    const int shown = Rendering::StoredTextures();

    Find("Cover").SetActive(true);
    DrawnFrames(6);
    // Well within the time for which a picture drawn is otherwise kept.
    Find("New").SetActive(true);
    DrawnFrames(8);
    EXPECT_LE(Rendering::StoredTextures(), shown);

    // What was made for the cover to show is kept as long as what was shown, and one more comes on top of it.
    Find("Newer").SetActive(true);
    DrawnFrames(3);
    EXPECT_EQ(Rendering::StoredTextures(), 2);
    Find("Cover").SetActive(false);
    Find("Old").SetActive(false);
    Find("Newer").SetActive(false);
    EXPECT_TRUE(Shows(TakePicture(), {0, 0}, WHITE_PIXEL));
}

// Drawn into the window, where what a cover hides is not drawn while it is made ready: the picture it hides shows when
// the cover lifts, and is kept over one that nothing shows, however long ago each was drawn.
TEST_F(DrawingTest, RoomIsMadeFromWhatNothingShowsBeforeWhatACoverHides) {
    ASSERT_TRUE(Window::MakeContextCurrent());
    std::atomic<int> reads = 0;
    const auto hidden = CountedQuarters(reads);
    const auto unused = HalfTheDevice();
    const auto next = HalfTheDevice();
    Load(R"(
- {name: Hidden, SpriteRenderer: {}}
- {name: Unused, at: [99, 0], SpriteRenderer: {}}
- {name: Next, active: false, SpriteRenderer: {}}
)" + std::string(COVER));
    Find<SpriteRenderer>("Hidden").SetSprite(hidden.get());
    Find<SpriteRenderer>("Unused").SetSprite(unused.get());
    Find<SpriteRenderer>("Next").SetSprite(next.get());
    DrawnFrames(2);
    Find("Hidden").SetPosition({99, 0});
    Find("Unused").SetPosition({0, 0});
    DrawnFrames(2);
    Find("Unused").SetPosition({99, 0});
    Find("Hidden").SetPosition({0, 0});
    Find("Cover").SetActive(true);
    DrawnFrames(1);
    Advance(0.5);
    Find("Next").SetActive(true);
    DrawnFrames(10);
    Find("Cover").SetActive(false);
    Find("Next").SetActive(false);
    DrawnFrames(1);
    EXPECT_TRUE(Shows(TakePicture(), {-0.5f, 0.5f}, RED_PIXEL));
    EXPECT_EQ(reads, 1);
}

// Forgotten to make room while a cover hides it, a picture is made again under the cover once the room is there, so
// that the frame in which the cover lifts need not read it.
TEST_F(DrawingTest, WhatACoverHidesIsMadeAgainUnderItOnceThereIsRoom) {
    ASSERT_TRUE(Window::MakeContextCurrent());
    std::atomic<int> reads = 0;
    const auto hidden = CountedQuarters(reads);
    const auto first = HalfTheDevice();
    const auto second = HalfTheDevice();
    Load(R"(
- {name: Hidden, SpriteRenderer: {}}
- {name: Large, active: false, children: [{SpriteRenderer: {}}, {SpriteRenderer: {}}]}
)" + std::string(COVER));
    Find<SpriteRenderer>("Hidden").SetSprite(hidden.get());
    const auto large = Find("Large").GetAllInChildren<SpriteRenderer>();
    large[0]->SetSprite(first.get());
    large[1]->SetSprite(second.get());
    DrawnFrames(2);
    ASSERT_EQ(reads, 1);
    Find("Cover").SetActive(true);
    DrawnFrames(1);
    Advance(0.5);
    Find("Large").SetActive(true);
    DrawnFrames(10);
    EXPECT_EQ(reads, 1);

    // What the cover hid of them goes, and makes room.
    Find("Large").SetActive(false);
    Advance(0.5);
    for (int frame = 0; frame < 300 && reads < 2; ++frame) {
        DrawnFrames(1);
    }
    EXPECT_EQ(reads, 2);
    DrawnFrames(10);
    Find("Cover").SetActive(false);
    DrawnFrames(1);
    EXPECT_TRUE(Shows(TakePicture(), {-0.5f, 0.5f}, RED_PIXEL));
    EXPECT_EQ(reads, 2);
}

TEST_F(DrawingTest, WhatWasDecodedForACoverToShowIsLetGoOnceTheCoverNoLongerHidesIt) {
    ASSERT_TRUE(Window::MakeContextCurrent());
    // Every frame is late already, so the first puts off what it hides, once it has started decoding it.
    const double share = std::exchange(TextureStore::HiddenWorkSeconds, 0);
    std::atomic<int> reads = 0;
    const auto hidden = CountedQuarters(reads);
    Load("- {name: Hidden, SpriteRenderer: {}}\n" + std::string(COVER));
    Find<SpriteRenderer>("Hidden").SetSprite(hidden.get());
    Find("Cover").SetActive(true);
    DrawnFrames(1);
    ASSERT_TRUE(hidden->GetTexture()->Fetched());
    ASSERT_EQ(Rendering::StoredTextures(), 0);

    // The screen under the cover goes before its picture was made, and its pixels go with it, once decoded.
    Find("Hidden").SetActive(false);
    for (int frame = 0; frame < 100 && hidden->GetTexture()->Fetched(); ++frame) {
        DrawnFrames(1);
    }
    EXPECT_FALSE(hidden->GetTexture()->Fetched());
    EXPECT_EQ(reads, 1);

    // Shown, it is read again.
    Find("Hidden").SetActive(true);
    Find("Cover").SetActive(false);
    EXPECT_TRUE(Shows(TakePicture(), {-0.5f, 0.5f}, RED_PIXEL));
    EXPECT_EQ(reads, 2);
    TextureStore::HiddenWorkSeconds = share;
}

TEST_F(DrawingTest, ASheetThatACoverHidesIsFilledOverFramesAndFinishedWhenShown) {
    // Every frame is late already: a copy in every third.
    const double share = std::exchange(TextureStore::HiddenWorkSeconds, 0);
    Load(R"(
- {name: Sheet, SpriteRenderer: {}}
)" + std::string(COVER));
    // Shown after one frame behind the cover, and after enough frames to fill it.
    for (const int covered : {1, 4}) {
        const std::unique_ptr<Sprite> picture = CopiedSquares();
        Find<SpriteRenderer>("Sheet").SetSprite(picture.get());
        Find("Cover").SetActive(true);
        for (int frame = 0; frame < covered; ++frame) {
            EXPECT_TRUE(Shows(TakePicture(), {0, 0}, {32, 64, 16}));
        }
        Find("Cover").SetActive(false);
        EXPECT_TRUE(ShowsCopiedSquares(TakePicture())) << covered;
    }
    TextureStore::HiddenWorkSeconds = share;
}

TEST_F(DrawingTest, ABackdropIsKeptAsLongAsAnyPictureForDecodingItTakesLongerThanAFrame) {
    int reads = 0;
    const auto backdrop = Sprite::Create(Texture::FromPng("backdrop", 1024, 1024, TextureWrap::Clamp, [&] {
        ++reads;
        return Bitmap(1024, 1024, RED_PIXEL).ToPng();
    }));
    Load("- {name: Backdrop, at: [0, 0], SpriteRenderer: {}}");
    Find<SpriteRenderer>().SetSprite(backdrop.get());
    TakePicture();
    Find("Backdrop").SetPosition({99, 0});
    Advance(10);
    TakePicture();
    Find("Backdrop").SetPosition({0, 0});
    EXPECT_TRUE(Shows(TakePicture(), {0, 0}, RED_PIXEL));
    EXPECT_EQ(reads, 1);
}

TEST_F(DrawingTest, ALargePictureIsKeptNoLargerThanItIsShownUntilItIsShownLarger) {
    int reads = 0;
    const auto large = Sprite::Create(Texture::FromPng("large", 1024, 1024, TextureWrap::Clamp, [&] {
        ++reads;
        return Quarters(1024).ToPng();
    }));
    // Not large enough to be kept at one size: it keeps its smaller sizes beside it.
    const auto smaller =
        Sprite::Create(Texture::FromPng("smaller", 500, 500, TextureWrap::Clamp, [] { return Quarters(500).ToPng(); }));
    Load("- {name: Large, at: [0, 0], SpriteRenderer: {}}\n- {name: Smaller, at: [20, 0], SpriteRenderer: {}}");
    Find<SpriteRenderer>("Large").SetSprite(large.get());
    Find<SpriteRenderer>("Smaller").SetSprite(smaller.get());
    const TexturePtr& texture = large->GetTexture();
    // 24 pixels to a unit of 100 texels: 1024 texels take 245.76 pixels.
    constexpr std::size_t SHOWN = 246;
    EXPECT_TRUE(Shows(TakePicture(), {-2, 2}, RED_PIXEL));
    EXPECT_EQ(Rendering::StoredBytes(*texture), 4 * SHOWN * SHOWN);
    EXPECT_EQ(reads, 1);
    Find("Large").SetPosition({20, 0});
    Find("Smaller").SetPosition({0, 0});
    TakePicture();
    EXPECT_GE(Rendering::StoredBytes(*smaller->GetTexture()), std::size_t{4} * 500 * 500);

    // At 1.2 pixels to a texel, it is made again whole, and stays so when it is shown smaller again.
    Find("Smaller").SetPosition({20, 0});
    Find("Large").SetPosition({0, 0});
    Find("Large").SetLocalScale({5, 5});
    const Bitmap close = TakePicture();
    EXPECT_TRUE(Shows(close, {-2, 2}, RED_PIXEL));
    EXPECT_TRUE(Shows(close, {2, -2}, WHITE_PIXEL));
    EXPECT_EQ(Rendering::StoredBytes(*texture), std::size_t{4} * 1024 * 1024);
    Find("Large").SetLocalScale({1, 1});
    TakePicture();
    EXPECT_EQ(Rendering::StoredBytes(*texture), std::size_t{4} * 1024 * 1024);
    EXPECT_EQ(reads, 2);
}

TEST_F(DrawingTest, AClipCutsWhatIsDrawnAfterIt) {
    // Pieces that the clip leaves whole share the call of those it cuts, before or after them, but not one that lies
    // outside it.
    class Clipped final : public Renderer {
        Rect Bounds() const override { return EVERYWHERE; }
        void Draw(DrawList& list) override {
            const Rect everywhere = list.State.Clip;
            list.ClipTo({{0, 0}, {4, 4}});
            list.ClipTo({{2, -9}, {9, 9}});
            list.DrawQuad(*Texture::White(), {{2.5f, 2.5f}, {3.5f, 3.5f}}, WHOLE_TEXTURE, {0, 0, 1, 1});
            list.DrawQuad(*Texture::White(), {{-5, -5}, {5, 2}}, WHOLE_TEXTURE, {});
            list.DrawQuad(*Texture::White(), {{2.2f, 0.2f}, {2.6f, 0.6f}}, WHOLE_TEXTURE, {});
            list.DrawQuad(*Texture::White(), {{-5, 3}, {5, 3.2f}}, WHOLE_TEXTURE, {});
            list.State.Clip = everywhere;
            list.DrawQuad(*Texture::White(), {{-4, -4}, {-3, -3}}, WHOLE_TEXTURE, {});
        }
    };
    Object::Create("Clipped").Add<Clipped>();
    const Bitmap picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {3, 1}, WHITE_PIXEL));
    EXPECT_TRUE(Shows(picture, {3, 2.75f}, BLUE_PIXEL));
    EXPECT_TRUE(Shows(picture, {3, 3.1f}, WHITE_PIXEL));
    EXPECT_TRUE(Shows(picture, {1, 1}, BLACK_PIXEL));
    EXPECT_TRUE(Shows(picture, {1, 3.1f}, BLACK_PIXEL));
    EXPECT_TRUE(Shows(picture, {3, 4.5f}, BLACK_PIXEL));
    EXPECT_TRUE(Shows(picture, {-3.5f, -3.5f}, WHITE_PIXEL));
    EXPECT_EQ(Rendering::DrawCalls(), 2);
}

TEST_F(DrawingTest, AnOpaqueQuadOverTheWholeScreenHidesWhatWasDrawnBeforeIt) {
    class Cover final : public Renderer {
    public:
        Rect Bounds() const override { return EVERYWHERE; }
        void Draw(DrawList& list) override {
            list.DrawQuad(*Picture, list.VisibleArea().Grown(Vec2(-Margin)), WHOLE_TEXTURE, Color::White(), Kind);
        }
        TexturePtr Picture;
        float Margin = 0;
        Fill Kind = Fill::Opaque;
    };
    Load("[{SpriteRenderer: {Sprite: quarters}}, {at: [3, 0], SpriteRenderer: {Sprite: white}}]");
    auto& cover = Object::Create("Cover").Add<Cover>();
    // Not a plain colour, which would be folded into the background.
    cover.Picture = AddSprite("blue", {200, 200, BLUE_PIXEL}).GetTexture();
    struct Case {
        float Margin;
        Fill Kind;
        int Calls;
    };
    for (const auto& [margin, kind, calls] :
         {Case{0, Fill::Opaque, 1}, {0.01f, Fill::Opaque, 3}, {0, Fill::Blended, 3}}) {
        cover.Margin = margin;
        cover.Kind = kind;
        const Bitmap picture = TakePicture();
        EXPECT_EQ(Rendering::DrawCalls(), calls) << margin;
        EXPECT_TRUE(Shows(picture, {0.5f, 0.5f}, BLUE_PIXEL)) << margin;
    }
}

} // namespace
} // namespace bb
