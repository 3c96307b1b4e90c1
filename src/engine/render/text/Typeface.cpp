/*
 * Measures letters and turns them into white bitmaps with FreeType, from two font files embedded
 * in the program. Each weight has one shared instance with its own library and face. Both
 * measuring and rasterising load a letter into the face's single glyph slot, so the slot must be
 * read before the next load replaces it. Widths are remembered by character; pictures are made
 * afresh on every call.
 */
#include "engine/render/text/Typeface.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace bb {
namespace {

// NOLINTBEGIN(modernize-avoid-c-arrays): the files decide the sizes
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wc23-extensions"
constexpr unsigned char BOLD_FILE[] = {
#embed BOLD_FONT_FILE
};
constexpr unsigned char MEDIUM_FILE[] = {
#embed MEDIUM_FONT_FILE
};
#pragma clang diagnostic pop
// NOLINTEND(modernize-avoid-c-arrays)

constexpr float SUBPIXELS = 64;

using Glyph = std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)>;

FT_Library OpenLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

// The loaded letter as a bitmap glyph; with a radius, swollen by that much.
Glyph Render(FT_Library library, FT_GlyphSlot slot, float strokeRadius) {
    FT_Glyph glyph = nullptr;
    FT_Get_Glyph(slot, &glyph);
    if (strokeRadius > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library, &stroker);
        // FreeType takes the radius in 64ths of a pixel: 1.5 pixels becomes 96.
        FT_Stroker_Set(stroker, std::lround(strokeRadius * SUBPIXELS), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The 0 picks the outer border, which swells the letter instead of hollowing it; the 1
        // frees the glyph that is replaced.
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    // A failed conversion leaves the earlier glyph in place, so it is given an owner first and
    // freed by the reset below.
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0;
    Glyph owned(glyph, FT_Done_Glyph);
    if (failed) {
        owned.reset();
    }
    return owned;
}

} // namespace

Typeface::Typeface(std::span<const unsigned char> file) : _library(OpenLibrary(), FT_Done_FreeType) {
    FT_New_Memory_Face(_library.get(), file.data(), static_cast<FT_Long>(file.size()), 0, &_face);
}

Typeface& Typeface::Of(FontWeight weight) {
    static Typeface bold(BOLD_FILE);
    static Typeface medium(MEDIUM_FILE);
    return weight == FontWeight::Bold ? bold : medium;
}

float Typeface::Advance(char32_t code) {
    // Zero goes in first, so a letter that fails to load keeps zero width and is not tried again.
    const auto [entry, added] = _advances.try_emplace(code, 0.0f);
    if (added && FT_Load_Char(_face, code, FT_LOAD_NO_SCALE) == 0) {
        // Unscaled advances are in font units: 600 in an em of 1000 gives 0.6.
        entry->second = static_cast<float>(_face->glyph->advance.x) / static_cast<float>(_face->units_per_EM);
    }
    return entry->second;
}

Typeface::Raster Typeface::Rasterise(char32_t code, int size, float swell) {
    FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(size));
    if (FT_Load_Char(_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const Glyph glyph = Render(_library.get(), _face->glyph, swell);
    if (!glyph) {
        return {};
    }
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const auto width = static_cast<int>(rendered.bitmap.width);
    const auto height = static_cast<int>(rendered.bitmap.rows);
    // `top` is measured up from the baseline to the highest row: a top of 20 with 25 rows puts the
    // bottom at -5.
    Raster raster{Bitmap(width, height), rendered.left, rendered.top - height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t ink = rendered.bitmap.buffer[y * rendered.bitmap.pitch + x];
            // FreeType's first row is the top one, so rows are flipped. Coverage goes into all
            // four channels, which is white multiplied by its alpha.
            raster.Pixels.At(x, height - 1 - y) = {ink, ink, ink, ink};
        }
    }
    return raster;
}

} // namespace bb
