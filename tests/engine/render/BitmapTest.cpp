#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/render/Bitmap.h"
#include "support/Pictures.h"

namespace bb {
namespace {

std::string RgbaPng(const std::vector<std::uint8_t>& pixels, int width) {
    std::string png;
    const int height = static_cast<int>(pixels.size()) / 4 / width;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

TEST(BitmapTest, PngsAreReadUpsideUpAndPremultipliedWithOrWithoutAlpha) {
    const Bitmap quarters = Quarters(8);
    const std::optional<Bitmap> opaque = Bitmap::FromPng(quarters.ToPng());
    ASSERT_TRUE(opaque);
    for (const auto& [x, y] : {std::pair{0, 0}, {7, 0}, {0, 7}, {7, 7}}) {
        EXPECT_EQ(opaque->At(x, y), quarters.At(x, y));
    }

    // The top row of the file becomes the top row of the bitmap, whose rows count upward.
    const std::optional<Bitmap> read =
        Bitmap::FromPng(RgbaPng({200, 100, 50, 255, 200, 100, 50, 128, 200, 100, 50, 0, 9, 9, 9, 255}, 2));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->At(0, 1), (Pixel{200, 100, 50, 255}));
    EXPECT_EQ(read->At(1, 1), (Pixel{100, 50, 25, 128}));
    EXPECT_EQ(read->At(0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(read->At(1, 0), (Pixel{9, 9, 9, 255}));
    EXPECT_FALSE(Bitmap::FromPng("junk"));
}

} // namespace
} // namespace bb
