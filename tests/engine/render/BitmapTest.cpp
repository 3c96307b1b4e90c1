/*
 * Checks that PNG files become bitmaps with premultiplied colours and rows counted from the
 * bottom, whatever their channels or interlacing, also when read at a smaller size. The helpers
 * encode test pictures in memory with stb or libpng, and the tests compare single pixels after
 * reading them back with Bitmap::FromPng. Damaged or overlarge files must give no bitmap at all.
 * Where the address sanitizer is present, its allocation hooks also measure how much memory
 * decoding holds at its peak.
 */
#include <atomic>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>
#include <png.h>
#include <stb/stb_image_write.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "engine/render/Bitmap.h"
#include "support/Pictures.h"

namespace bb {
namespace {

// Encodes tightly packed rows, the top one first, and works out the height from the number of
// bytes: 16 bytes at width 2 with 4 channels make 2 rows. The callback appends, so the file may
// arrive in several pieces.
std::string Png(const std::vector<std::uint8_t>& pixels, int width, int channels = 4) {
    std::string png;
    const int height = static_cast<int>(pixels.size()) / channels / width;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
        &png, width, height, channels, pixels.data(), width * channels);
    return png;
}

std::string RgbaPng(const std::vector<std::uint8_t>& pixels, int width) {
    return Png(pixels, width);
}

TEST(BitmapTest, PngsAreReadUpsideUpAndPremultipliedWithOrWithoutAlpha) {
    const Bitmap quarters = Quarters(8);
    const std::optional<Bitmap> opaque = Bitmap::FromPng(quarters.ToPng());
    ASSERT_TRUE(opaque);
    // One corner from each quarter, so a picture that was flipped or mirrored would show.
    for (const auto& [x, y] : {std::pair{0, 0}, {7, 0}, {0, 7}, {7, 7}}) {
        EXPECT_EQ(opaque->At(x, y), quarters.At(x, y));
    }

    // The top row of the file becomes the top row of the bitmap, whose rows count upward.
    const std::optional<Bitmap> read =
        Bitmap::FromPng(RgbaPng({200, 100, 50, 255, 200, 100, 50, 128, 200, 100, 50, 0, 9, 9, 9, 255}, 2));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->At(0, 1), (Pixel{200, 100, 50, 255}));
    // Colours are multiplied by alpha and rounded: 200 * 128 / 255 = 100.4 becomes 100, and 50
    // becomes 25.
    EXPECT_EQ(read->At(1, 1), (Pixel{100, 50, 25, 128}));
    // With no alpha nothing is left of the colour.
    EXPECT_EQ(read->At(0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(read->At(1, 0), (Pixel{9, 9, 9, 255}));
    EXPECT_FALSE(Bitmap::FromPng("junk"));
}

TEST(BitmapTest, GreyPngsAreReadAsColours) {
    // Bytes hold one row of two pixels as they stand in the file. Left and Right are what they
    // should be read as, with alpha 255 where the file has none.
    struct Case {
        int Channels;
        std::vector<std::uint8_t> Bytes;
        Pixel Left;
        Pixel Right;
    };
    for (const auto& [channels, bytes, left, right] : {
             Case{1, {0, 200}, {0, 0, 0, 255}, {200, 200, 200, 255}},
             Case{2, {200, 255, 200, 128}, {200, 200, 200, 255}, {100, 100, 100, 128}},
             Case{3, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 255}, {40, 50, 60, 255}},
         }) {
        const std::optional<Bitmap> read = Bitmap::FromPng(Png(bytes, 2, channels));
        ASSERT_TRUE(read) << channels;
        EXPECT_EQ(read->At(0, 0), left) << channels;
        EXPECT_EQ(read->At(1, 0), right) << channels;
    }
}

// The same file, its rows sent in seven passes.
std::string InterlacedPng(const Bitmap& bitmap) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp to, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    // The pixels are written just as the bitmap holds them. A PNG's colours are not premultiplied,
    // so the file matches the bitmap only if that is opaque.
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()), static_cast<png_uint_32>(bitmap.Height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    // PNG rows run from the top down while the bitmap's count upward, so the last row goes first.
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        // libpng asks for pointers it could write through, but writing a file only reads the rows.
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<Pixel*>(&bitmap.At(0, y))));
    }
    // libpng keeps this pointer rather than copying the rows, so the vector must live until the
    // picture is written.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

TEST(BitmapTest, PngsReadSmallerAreTheMeansOfWhatEachOfTheirPixelsCovers) {
    const Pixel black{0, 0, 0, 255};
    const Pixel white{255, 255, 255, 255};
    struct Case {
        std::string Name;
        std::string File;
        float Fraction;
        Bitmap Expected;
    };
    // Each of the four pixels covers 1.25 of the file's five. The second spans 1.25 to 2.5, of
    // which the last 0.5 is white: 0.5 / 1.25 * 255 = 102.
    Bitmap step(4, 1);
    for (const auto& [x, pixel] : {std::pair{0, black}, {1, Pixel{102, 102, 102, 255}}, {2, white}, {3, white}}) {
        step.At(x, 0) = pixel;
    }
    const Pixel tinted{200, 100, 50, 128};
    // The last two cases are the limits of the fraction: 4 * 0.01 would leave no pixel, yet one is
    // kept that holds the mean of the picture, and a fraction above 1 reads the file at its own
    // size without enlarging it.
    const std::vector<Case> cases{
        {"quarters", Quarters(4).ToPng(), 0.5f, Quarters(2)},
        {"interlaced", InterlacedPng(Quarters(8)), 0.25f, Quarters(2)},
        // Black over two fifths of a five-pixel row: the second of four pixels takes four tenths of the white.
        {"step", Png({0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}, 5), 0.8f,
         step},
        // Colours are weighed by their alpha: clear red gives nothing of its red.
        {"alpha", RgbaPng({255, 0, 0, 255, 0, 0, 255, 0}, 2), 0.5f, Bitmap(1, 1, {128, 0, 0, 128})},
        {"tinted",
         RgbaPng(
             [&] {
                 std::vector<std::uint8_t> bytes;
                 // All 25 pixels are alike, so every mean must come out as that same colour.
                 // Weights that do not quite add up to one would show here.
                 for (int i = 0; i < 25; ++i) {
                     bytes.insert(bytes.end(), {tinted.R, tinted.G, tinted.B, tinted.A});
                 }
                 return bytes;
             }(),
             5),
         0.8f, Bitmap(4, 4, {100, 50, 25, 128})},
        {"tiny", Quarters(4).ToPng(), 0.01f, Bitmap(1, 1, {128, 128, 128, 255})},
        {"whole", Quarters(4).ToPng(), 1.5f, Quarters(4)},
    };
    for (const auto& [name, file, fraction, expected] : cases) {
        const std::optional<Bitmap> read = Bitmap::FromPng(file, fraction);
        ASSERT_TRUE(read) << name;
        // The sizes are asserted first because the loops below index the bitmap by the expected
        // size.
        ASSERT_EQ(read->Width(), expected.Width()) << name;
        ASSERT_EQ(read->Height(), expected.Height()) << name;
        for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x) {
                EXPECT_EQ(read->At(x, y), expected.At(x, y)) << name << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_FALSE(Bitmap::FromPng("junk", 0.5f));
}

TEST(BitmapTest, CutOrOverlargePngsAreNotRead) {
    const std::string whole = Png(std::vector<std::uint8_t>(64 * 64 * 4, 90), 64);
    EXPECT_FALSE(Bitmap::FromPng(whole.substr(0, whole.size() / 2)));
    // 30 bytes end inside the header chunk, before there is any pixel data.
    EXPECT_FALSE(Bitmap::FromPng(whole.substr(0, 30)));
    // The height in the header, past what any picture of the game needs.
    std::string tall = whole;
    // Bytes 20 to 23 are the height, highest byte first, so 64 becomes 0x7f000040, more than two
    // thousand million rows.
    tall[20] = 0x7f;
    EXPECT_FALSE(Bitmap::FromPng(tall));
}

#if __has_feature(address_sanitizer)
// Bytes allocated less bytes released since the last reset. Both counters are atomic because the
// hooks run on whichever thread allocates.
std::atomic<std::int64_t> liveBytes = 0;
std::atomic<std::int64_t> mostLiveBytes = 0;

void CountAllocation(const volatile void* /*pointer*/, std::size_t size) {
    const std::int64_t live = liveBytes += static_cast<std::int64_t>(size);
    std::int64_t most = mostLiveBytes;
    // A failed exchange loads the present maximum into most, so the loop ends once this value is
    // stored or another thread has recorded a higher one.
    while (live > most && !mostLiveBytes.compare_exchange_weak(most, live)) {
    }
}

void CountRelease(const volatile void* pointer) {
    // The hook is given only the pointer, so the size is asked of the sanitizer. Releasing a block
    // from before a reset lowers the count as well.
    liveBytes -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(pointer)));
}

TEST(BitmapTest, APngIsDecodedWithoutASecondCopyOfItsPixels) {
    // Noise, so that the file is as large as the pixels and no smaller buffer could hold them.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(512 * 256 * 4);
    for (std::uint8_t& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    // Encoded before the hooks are installed, so the encoder's own memory does not count towards
    // the peak.
    const std::string png = Png(noise, 512);
    const auto pixelBytes = static_cast<std::int64_t>(noise.size());
    // Hooks once installed stay: each installing adds another.
    __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountRelease);
    liveBytes = 0;
    mostLiveBytes = 0;
    const std::optional<Bitmap> read = Bitmap::FromPng(png);
    const std::int64_t mostForWhole = mostLiveBytes;
    // Read at half its size, it is not held whole either.
    liveBytes = 0;
    mostLiveBytes = 0;
    // The whole bitmap is still alive here, but the count restarted at zero after it was made, so
    // only this second reading is measured.
    const std::optional<Bitmap> half = Bitmap::FromPng(png, 0.5f);
    const std::int64_t mostForHalf = mostLiveBytes;
    __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
    // The checks wait until both peaks are stored, so that nothing they allocate is counted.
    ASSERT_TRUE(read);
    // The last pixel of the file is the lower right one, at row 0. Its alpha is compared because
    // premultiplying leaves alpha alone.
    EXPECT_EQ(read->At(511, 0).A, noise.back());
    // The bitmap, the rows' addresses and the decompressor's window, but no whole picture beside the bitmap.
    EXPECT_LT(mostForWhole, pixelBytes + pixelBytes / 4);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->Width(), 256);
    // A quarter of the pixels for the bitmap, and the same decompressor beside it.
    EXPECT_LT(mostForHalf, pixelBytes / 2);
}
#endif

} // namespace
} // namespace bb
