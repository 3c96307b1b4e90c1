#include "engine/render/ScrapSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace bb {
namespace {

constexpr float LARGEST_PICTURE = 256;
constexpr float LARGEST_SCRAP = 128;
constexpr float GAP = 2;
// These choose the size that the graphics device would choose among the picture's own mipmaps.
constexpr float MIPMAP_BIAS = -0.6f;
constexpr float MOST_HALVINGS = 3;
// A screen that needs more than a page must not have it made anew in every frame.
constexpr double SECONDS_KEPT_FULL = 5;

float LongerSide(Vec2 size) {
    return std::max(size.x, size.y);
}

// A picture without a name is made by the program, which may change it.
bool Suits(const Texture& picture) {
    return LongerSide(picture.Size()) <= LARGEST_PICTURE && !picture.Name().empty() && !picture.Paint().ReachesRim;
}

} // namespace

ScrapSheet& ScrapSheet::Shared() {
    static ScrapSheet sheet;
    return sheet;
}

std::optional<Rect> ScrapSheet::Find(const TexturePtr& picture, float scale) {
    if (!(scale > 0) || !Suits(*picture)) {
        return std::nullopt;
    }
    const int halvings = RoundToInt(std::clamp(MIPMAP_BIAS - std::log2(scale), 0.0f, MOST_HALVINGS));
    const std::pair key(picture.get(), halvings);
    if (const auto found = _places.find(key); found != _places.end()) {
        return found->second;
    }
    const Vec2 size = glm::ceil(picture->Size() / static_cast<float>(1 << halvings));
    const std::optional<Rect> area = LongerSide(size) <= LARGEST_SCRAP ? Reserve(size) : std::nullopt;
    if (!area) {
        return std::nullopt;
    }
    _copies.Draw(picture, *area);
    _copies.CopyTo(*_page);
    return _places[key] = {area->Min / _page->Size(), area->Max / _page->Size()};
}

std::optional<Rect> ScrapSheet::Reserve(Vec2 size) {
    if (_fullSince && Time::RealNow() > *_fullSince + SECONDS_KEPT_FULL) {
        *this = {};
    }
    if (_next.x + size.x + 2 * GAP > SIDE) {
        _next = {0, _next.y + std::exchange(_rowHeight, 0) + GAP};
    }
    if (_next.y + size.y + 2 * GAP > SIDE) {
        _fullSince = _fullSince.value_or(Time::RealNow());
        return std::nullopt;
    }
    const Vec2 corner = _next + GAP;
    _next.x += size.x + GAP;
    _rowHeight = std::max(_rowHeight, size.y);
    return Rect{corner, corner + size};
}

} // namespace bb
