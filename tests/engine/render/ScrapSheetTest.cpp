#include <fmt/core.h>

#include "engine/device/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/render/ScrapSheet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/TextureStore.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

class ScrapSheetTest : public EngineTest {
protected:
    ScrapSheetTest() { Screen::SetSize(640, 360); }

    // Coloured quarters inside a clear rim, 120 pixels a side. The sheet takes only a picture that has a name.
    static std::unique_ptr<Sprite> MakeSprite(const std::string& name) {
        Bitmap pixels(120, 120);
        pixels.Paste(Quarters(80), 20, 20);
        const TexturePtr plain = Texture::FromBitmap(pixels);
        if (name.empty()) {
            return Sprite::Create(plain);
        }
        const auto named = std::make_shared<Texture>(120, 120, name);
        RenderTarget target;
        target.Draw(plain, {{0, 0}, plain->Size()});
        target.CopyTo(*named);
        return Sprite::Create(named);
    }
};

TEST_F(ScrapSheetTest, LoosePicturesShareACallAndLookTheSame) {
    Load(R"(
- {Camera: {Size: 2}}
- {name: Left, at: [-2, 0], SpriteRenderer: {}}
- {name: Right, at: [2, 0], rotation: 90, SpriteRenderer: {FlipX: true}}
)");
    const std::unique_ptr<Sprite> sprites[] = {MakeSprite(""), MakeSprite(""), MakeSprite("a"), MakeSprite("b")};
    Find<SpriteRenderer>("Left").SetSprite(sprites[0].get());
    Find<SpriteRenderer>("Right").SetSprite(sprites[1].get());
    const Bitmap apart = TakePicture();
    EXPECT_EQ(Rendering::DrawCalls(), 2);

    // The second joins a page that is on the device already.
    Find<SpriteRenderer>("Left").SetSprite(sprites[2].get());
    TakePicture();
    Find<SpriteRenderer>("Right").SetSprite(sprites[3].get());
    EXPECT_EQ(DifferingShare(apart, TakePicture(), 4), 0);
    EXPECT_EQ(Rendering::DrawCalls(), 1);

    Rendering::ReleaseDevice();
    EXPECT_EQ(DifferingShare(apart, TakePicture(), 4), 0);
}

TEST_F(ScrapSheetTest, APageThatGrowsWhileTexturesTakeAllTheirRoomIsNotForgottenForItsNewPicture) {
    Load(R"(
- {Camera: {Size: 2}}
- {name: Scrap, SpriteRenderer: {}}
- {name: Large, active: false, children: [{SpriteRenderer: {Order: -1}}, {SpriteRenderer: {Order: -1}}]}
)");
    const std::unique_ptr<Sprite> first = MakeSprite("first");
    const std::unique_ptr<Sprite> second = MakeSprite("second");
    // With the page, these fill the device's share but for a sliver smaller than the new picture: all its rows of
    // 2048 pixels but for 514.
    constexpr auto ROWS = static_cast<int>(TextureStore::BUDGET_BYTES / 4 / 2048) - 514;
    const std::unique_ptr<Sprite> large[] = {
        Sprite::Create(Texture::FromBitmap(Bitmap(2048, ROWS - 1534, WHITE_PIXEL))),
        Sprite::Create(Texture::FromBitmap(Bitmap(2048, 1534, WHITE_PIXEL)))};
    Find<SpriteRenderer>("Scrap").SetSprite(first.get());
    const Bitmap alone = TakePicture();
    Find("Scrap").SetActive(false);
    Advance(0.5);
    Find("Large").SetActive(true);
    const auto renderers = Find("Large").GetAllInChildren<SpriteRenderer>();
    renderers[0]->SetSprite(large[0].get());
    renderers[1]->SetSprite(large[1].get());
    TakePicture();

    // The page, unused for a while, grows while the large ones are shown.
    Find("Scrap").SetActive(true);
    Find<SpriteRenderer>("Scrap").SetSprite(second.get());
    const Bitmap grown = TakePicture();
    EXPECT_TRUE(Shows(grown, {-0.3f, 0.3f}, RED_PIXEL));
    EXPECT_TRUE(Shows(grown, {0.3f, -0.3f}, WHITE_PIXEL));
}

TEST_F(ScrapSheetTest, TheDeviceKeepsThePageOnlyUpToItsHighestRowAndKeepsItsPicturesAsItGrows) {
    Load(R"(
- {Camera: {Size: 2}}
- {name: Scrap, SpriteRenderer: {}}
)");
    constexpr std::size_t ROW_BYTES = std::size_t{4} * ScrapSheet::SIDE;
    const Texture& page = ScrapSheet::Shared().Page();
    std::vector<std::unique_ptr<Sprite>> sprites;
    const auto show = [&](Sprite& sprite) {
        Find<SpriteRenderer>("Scrap").SetSprite(&sprite);
        return TakePicture();
    };
    sprites.push_back(MakeSprite("first"));
    const Bitmap first = show(*sprites.back());
    EXPECT_EQ(Rendering::StoredBytes(page), 128 * ROW_BYTES);
    // Eight take a row of 124 pixels with their gaps, and the ninth starts another.
    for (int i = 1; i < 9; ++i) {
        sprites.push_back(MakeSprite(fmt::format("more {}", i)));
        show(*sprites.back());
        EXPECT_EQ(Rendering::StoredBytes(page), (i < 8 ? 128 : 256) * ROW_BYTES) << i;
    }
    EXPECT_EQ(DifferingShare(first, show(*sprites.front()), 4), 0);
    EXPECT_EQ(Rendering::DrawCalls(), 1);
}

TEST_F(ScrapSheetTest, AFullPageRefusesPicturesAndIsReplacedLater) {
    ScrapSheet sheet;
    const TexturePtr first = MakeSprite("first")->GetTexture();
    const std::optional<Rect> place = sheet.Find(first, 1);
    int held = 1;
    while (held < 100 && sheet.Find(MakeSprite("another")->GetTexture(), 1)) {
        ++held;
    }
    EXPECT_EQ(held, 64);
    EXPECT_EQ(sheet.Find(first, 1), place);

    Frames(600);
    EXPECT_EQ(sheet.Find(MakeSprite("late")->GetTexture(), 1), place);
    EXPECT_NE(sheet.Find(first, 1), place);
}

TEST_F(ScrapSheetTest, APageStartsAnewRatherThanGrowForPicturesThatAreNoLongerShown) {
    for (const bool allShown : {false, true}) {
        SCOPED_TRACE(allShown ? "all still shown" : "one still shown");
        ScrapSheet sheet;
        // Three rows of eight.
        std::vector<TexturePtr> pictures;
        for (int i = 0; i < 24; ++i) {
            pictures.push_back(MakeSprite(fmt::format("old {}", i))->GetTexture());
            sheet.Find(pictures.back(), 1);
        }
        const std::shared_ptr<const Texture> page = sheet.Page().shared_from_this();
        Frames(600);
        const std::optional<Rect> shown = sheet.Find(pictures.front(), 1);
        for (const TexturePtr& picture : pictures) {
            if (allShown) {
                sheet.Find(picture, 1);
            }
        }

        const std::optional<Rect> added = sheet.Find(MakeSprite("new")->GetTexture(), 1);
        ASSERT_TRUE(added);
        if (allShown) {
            EXPECT_EQ(&sheet.Page(), page.get());
            EXPECT_GT(added->Min.y, shown->Max.y);
            continue;
        }
        EXPECT_NE(&sheet.Page(), page.get());
        EXPECT_EQ(added, shown);
        // The frame that started the new page may still draw the old one, which still takes copies in place.
        EXPECT_TRUE(sheet.Holds(*page));
        // The one still shown is copied again as it is next drawn.
        EXPECT_NE(sheet.Find(pictures.front(), 1), shown);
    }
}

} // namespace
} // namespace bb
