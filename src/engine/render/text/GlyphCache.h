#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/render/text/Typeface.h"

namespace bb {

// Rasterises letters at the sizes they are shown in, and keeps them side by side on a few textures.
class GlyphCache {
public:
    struct Glyph {
        // None for a letter without ink.
        TexturePtr Page;
        Rect Uv;
        // From the pen, in fractions of the font size.
        Rect Area;
    };

    static GlyphCache& Shared();

    // `pixelSize` is the font size on the screen; `swell` thickens the letter by that fraction of it all round.
    // The result holds until the next call.
    const Glyph& Get(FontWeight weight, char32_t code, float pixelSize, float swell);

private:
    Glyph Place(const Typeface::Raster& raster, int size);
    void OpenPage();

    std::map<std::tuple<FontWeight, char32_t, int, int>, Glyph> _glyphs;
    TexturePtr _page;
    int _pageCount = 0;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

} // namespace bb
