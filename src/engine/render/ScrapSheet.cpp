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
// A picture not asked for in so long is no longer shown. A page of fewer rows is not started anew, nor one whose
// pictures in use take so much of it.
constexpr double SECONDS_IN_USE = 5;
constexpr float RESTARTED_ROWS = 256;
constexpr float MOST_IN_USE_SHARE = 0.5f;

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
        found->second.LastAsked = Time::RealNow();
        return found->second.Area;
    }
    const Vec2 size = glm::ceil(picture->Size() / static_cast<float>(1 << halvings));
    const std::optional<Rect> area = LongerSide(size) <= LARGEST_SCRAP ? Reserve(size) : std::nullopt;
    if (!area) {
        return std::nullopt;
    }
    _copies.Draw(picture, *area);
    _copies.CopyTo(*_page);
    const Rect place{area->Min / _page->Size(), area->Max / _page->Size()};
    _places[key] = {place, Time::RealNow()};
    return place;
}

void ScrapSheet::StartAnew() {
    _replaced = _page;
    _page = std::make_shared<Texture>(SIDE, SIDE, "Scraps");
    _copies = {};
    _places.clear();
    _next = {};
    _rowHeight = 0;
    _fullSince.reset();
}

bool ScrapSheet::MostlyUnused(double now) const {
    const float reserved = (_next.y + _rowHeight + GAP) * SIDE;
    if (reserved < RESTARTED_ROWS * SIDE) {
        return false;
    }
    float asked = 0;
    for (const auto& [key, place] : _places) {
        if (now - place.LastAsked <= SECONDS_IN_USE) {
            asked += (place.Area.Width() * SIDE + GAP) * (place.Area.Height() * SIDE + GAP);
        }
    }
    return asked < reserved * MOST_IN_USE_SHARE;
}

std::optional<Rect> ScrapSheet::Reserve(Vec2 size) {
    if (_fullSince && Time::RealNow() > *_fullSince + SECONDS_KEPT_FULL) {
        StartAnew();
    }
    if (_next.x + size.x + 2 * GAP > SIDE) {
        // The page starts anew rather than grow for pictures that no screen shows any more; those still shown are
        // copied onto it again as they are drawn.
        if (MostlyUnused(Time::RealNow())) {
            StartAnew();
        } else {
            _next = {0, _next.y + std::exchange(_rowHeight, 0) + GAP};
        }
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
