/*
 * Makes plain-coloured test pictures and compares what was drawn with what was expected. Colours
 * are compared by Distance, which leaves alpha out. CopiedSquares and ShowsCopiedSquares go
 * through the same SQUARES array, so its order fixes both what is drawn and what is looked for.
 * Rows of a bitmap count from the bottom.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <array>

#include "engine/render/RenderTarget.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Assets.h"

namespace bb {
namespace {

int Distance(Pixel a, Pixel b) {
    // The worst channel counts, not the sum: (250, 10, 0) is 10 away from (255, 0, 0).
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

constexpr std::array SQUARES{RED_PIXEL, GREEN_PIXEL, BLUE_PIXEL};

} // namespace

Sprite& AddSprite(const std::string& name, Bitmap pixels, Vec2 pivot, SpriteBorder border, TextureWrap wrap) {
    const TexturePtr texture = Texture::FromBitmap(std::move(pixels), wrap);
    return static_cast<Sprite&>(Assets::Add(name, Sprite::Create(name, texture, {{0, 0}, texture->Size()}, pivot,
                                                                 Sprite::ART_UNITS_PER_WORLD_UNIT, border)));
}

Bitmap Quarters(int side) {
    // Use an even side: 5 gives quarters of 2 and leaves a white row and column over. The fourth
    // quarter is the white that the bitmap is filled with.
    const int half = side / 2;
    Bitmap bitmap(side, side, WHITE_PIXEL);
    bitmap.Paste({half, half, RED_PIXEL}, 0, half);
    bitmap.Paste({half, half, GREEN_PIXEL}, half, half);
    bitmap.Paste({half, half, BLUE_PIXEL}, 0, 0);
    return bitmap;
}

std::unique_ptr<Sprite> CopiedSquares(std::pair<int, int> size) {
    RenderTarget target;
    for (std::size_t i = 0; i < SQUARES.size(); ++i) {
        const float left = 100.0f * static_cast<float>(i);
        target.Draw(Texture::FromBitmap(Bitmap(100, 100, SQUARES[i])), {{left, 0}, {left + 100, 100}});
    }
    auto texture = std::make_shared<Texture>(size.first, size.second);
    target.CopyTo(*texture);
    return Sprite::Create(texture);
}

testing::AssertionResult ShowsCopiedSquares(const Bitmap& picture) {
    for (std::size_t i = 0; i < SQUARES.size(); ++i) {
        // Looks at the centres, x = -1, 0 and 1, well away from the edges between squares.
        if (auto shown = Shows(picture, {static_cast<float>(i) - 1, 0}, SQUARES[i]); !shown) {
            return shown << " at square " << i;
        }
    }
    return testing::AssertionSuccess();
}

Bitmap TakePicture() {
    return Rendering::Capture().value();
}

testing::AssertionResult Shows(const Bitmap& picture, Vec2 worldPoint, Pixel expected) {
    constexpr int TOLERANCE = 3;
    // Uses the camera as it is now, so it must not have moved since the picture was taken. A point
    // outside the view is clamped to the nearest edge pixel: x = 800 in a picture 800 wide reads
    // column 799.
    const Vec2 pixel = Camera::MainView().WorldToPixels().Point(worldPoint);
    const Pixel found = picture.At(Clamp(FloorToInt(pixel.x), 0, picture.Width() - 1),
                                   Clamp(FloorToInt(pixel.y), 0, picture.Height() - 1));
    if (Distance(found, expected) <= TOLERANCE) {
        return testing::AssertionSuccess();
    }
    // The plus makes channels print as numbers instead of characters.
    return testing::AssertionFailure() << "found " << +found.R << ", " << +found.G << ", " << +found.B;
}

float DifferingShare(const Bitmap& a, const Bitmap& b, int tolerance) {
    int differing = 0;
    // Goes by the size of `a`, so both pictures need the same size. A difference equal to the
    // tolerance does not count.
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            differing += Distance(a.At(x, y), b.At(x, y)) > tolerance ? 1 : 0;
        }
    }
    return static_cast<float>(differing) / static_cast<float>(a.Width() * a.Height());
}

} // namespace bb
