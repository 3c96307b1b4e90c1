/*
 * Finds a glyph by weight, code, raster size and rounded swell, and on a miss rasterises it and
 * pastes it onto the current page. Pages fill in rows from left to right. When the last permitted
 * page is full, all entries are dropped and filling starts over.
 */
#include "engine/render/text/GlyphCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bb {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int MAX_PAGES = 2;
constexpr int GAP = 2;
// Few sizes, so that growing and shrinking text does not fill the pages.
constexpr std::array SIZES{16, 22, 30, 40, 54, 72, 96, 128, 170};
// Letters are drawn a little smaller than they were rasterised, which keeps them sharp between pixels.
constexpr float OVERSAMPLING = 1.15f;
constexpr float SWELL_STEPS_PER_PIXEL = 4;
constexpr float MAX_SWELL = 0.5f;

// Picks the first size that covers the oversampled one: 20 pixels need 23 and get 30. Beyond the
// largest size, letters are enlarged from 170.
int RasterSize(float pixelSize) {
    const auto* size = std::ranges::find_if(
        SIZES, [=](int candidate) { return static_cast<float>(candidate) >= pixelSize * OVERSAMPLING; });
    return size == SIZES.end() ? SIZES.back() : *size;
}

Vec2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Glyph& GlyphCache::Get(FontWeight weight, char32_t code, float pixelSize, float swell) {
    const int size = RasterSize(pixelSize);
    // Rounding to quarter pixels lets similar swells share an entry: 0.022 at size 30 is 2.64
    // steps, so 3, or 0.75 pixels.
    const float steps =
        std::round(std::clamp(swell, 0.0f, MAX_SWELL) * static_cast<float>(size) * SWELL_STEPS_PER_PIXEL);
    // The cached glyphs point into the lost texture, so they go too and are rasterised again on
    // demand.
    if (_page && _page->Lost()) {
        _glyphs.clear();
        _page.reset();
        _pageCount = 0;
    }
    const std::tuple key{weight, code, size, static_cast<int>(steps)};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    // Place may clear the map through OpenPage, so the new entry goes in afterwards.
    Glyph glyph = Place(Typeface::Of(weight).Rasterise(code, size, steps / SWELL_STEPS_PER_PIXEL), size);
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

GlyphCache::Glyph GlyphCache::Place(const Typeface::Raster& raster, int size) {
    const int width = raster.Pixels.Width();
    const int height = raster.Pixels.Height();
    if (width == 0 || height == 0) {
        return {};
    }
    // Wrapping comes before the page check, because the new row may be the one that no longer
    // fits.
    if (_x + width + GAP > PAGE_SIDE) {
        _x = GAP;
        _y += _rowHeight + GAP;
        _rowHeight = 0;
    }
    if (!_page || _y + height + GAP > PAGE_SIDE) {
        OpenPage();
    }
    _page->Paste(raster.Pixels, _x, _y);
    // One empty pixel all round lets the edges fade out.
    const Vec2 extent = Point(width + 2, height + 2);
    const Vec2 onPage = Point(_x - 1, _y - 1);
    const Vec2 fromPen = Point(raster.Left - 1, raster.Bottom - 1);
    // Dividing by the raster size frees the area from it: 18 pixels of width at size 40 become (18
    // + 2) / 40 = 0.5.
    const auto em = static_cast<float>(size);
    _x += width + GAP;
    _rowHeight = std::max(_rowHeight, height);
    return {
        _page, {onPage / _page->Size(), (onPage + extent) / _page->Size()}, {fromPen / em, (fromPen + extent) / em}};
}

void GlyphCache::OpenPage() {
    // Clearing the map also releases its hold on the old pages.
    if (_pageCount == MAX_PAGES) {
        _glyphs.clear();
        _pageCount = 0;
    }
    ++_pageCount;
    _page = Texture::ForPasting(PAGE_SIDE, PAGE_SIDE);
    _x = GAP;
    _y = GAP;
    _rowHeight = 0;
}

} // namespace bb
