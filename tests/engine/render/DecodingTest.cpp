/*
 * Checks that work handed to Workers runs off the main thread, and that pictures asked about while
 * a PictureGathering lives are decoded without being read twice. The picture test first takes the
 * exact Coverage of a bitmap, then serves the same bitmap as PNG bytes through a counting
 * callback. Inside the gathering's scope Paint gives a rough answer, and after it the exact one.
 */
#include <thread>

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include "engine/core/Workers.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace bb {
namespace {

class DecodingTest : public EngineTest {};

// With its alpha, which Bitmap::ToPng leaves out.
std::string RgbaPng(const Bitmap& bitmap) {
    std::string png;
    // Bitmap rows run from the bottom up and a PNG's from the top down, so writing starts at the
    // last row and steps back by a negative stride: for 64 by 64, from row 63, 256 bytes at a
    // time.
    const auto* top = reinterpret_cast<const std::uint8_t*>(&bitmap.At(0, bitmap.Height() - 1));
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
        &png, bitmap.Width(), bitmap.Height(), 4, top, -4 * bitmap.Width());
    return png;
}

TEST_F(DecodingTest, WorkersGiveBackTheResultsOfWorkDoneBesideTheMainThread) {
    std::vector<std::future<std::pair<int, std::thread::id>>> results;
    for (int i = 0; i < 3 * Workers::Count(); ++i) {
        results.push_back(Workers::Run([i] { return std::pair{i * i, std::this_thread::get_id()}; }));
    }
    for (int i = 0; i < std::ssize(results); ++i) {
        // Blocks until that job is done, so results are checked in the order they were queued,
        // whichever finished first.
        const auto [square, thread] = results[i].get();
        EXPECT_EQ(square, i * i);
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(DecodingTest, PicturesGatheredForAFrameAreDecodedElsewhereAndReadOnce) {
    // Solid across the bottom half, and clear above it.
    Bitmap band(64, 64);
    band.Paste({64, 32, RED_PIXEL}, 0, 0);
    const Coverage exact = Coverage::Of(band);
    int reads = 0;
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(Texture::FromPng(fmt::format("band-{}", i), 64, 64, TextureWrap::Clamp, [&] {
            ++reads;
            return RgbaPng(band);
        }));
    }
    const TexturePtr broken = Texture::FromPng("broken", 64, 64, TextureWrap::Clamp, [] { return "junk"; });
    {
        // The scope matters: the rough answers are expected while the gathering lives, the exact
        // ones only after it has ended.
        const PictureGathering gathering;
        for (const TexturePtr& picture : pictures) {
            // Until it is decoded, a picture is taken as blended all over, which looks the same.
            const Coverage& rough = picture->Paint();
            EXPECT_EQ(rough.Painted, WHOLE_TEXTURE);
            EXPECT_EQ(rough.Solid.Height(), 0);
            EXPECT_TRUE(rough.ReachesRim);
        }
        broken->Paint();
        EXPECT_TRUE(gathering.Started());
    }
    for (const TexturePtr& picture : pictures) {
        EXPECT_EQ(picture->Paint().Solid, exact.Solid);
        EXPECT_EQ(picture->Paint().Painted, exact.Painted);
    }
    // One read for each of the six pictures, though Paint was called three times on each.
    EXPECT_EQ(reads, 6);
    // Junk counts as having no paint at all, and is logged once although Paint is called on it
    // twice.
    EXPECT_EQ(broken->Paint().Painted.Height(), 0);
    EXPECT_EQ(Logged("'broken' cannot be read"), 1);

    // Nothing is left to decode.
    const PictureGathering again;
    pictures.front()->Paint();
    EXPECT_FALSE(again.Started());
}

} // namespace
} // namespace bb
