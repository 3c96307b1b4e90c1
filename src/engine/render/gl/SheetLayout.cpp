#include "engine/render/gl/SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bb {
namespace {

// A sheet of fewer copies is a picture made of parts, which may be sampled anywhere.
constexpr std::size_t FEWEST_COPIES = 8;
// The share of the space between the copies that makes it worth moving them.
constexpr float MOST_AREA_KEPT = 0.8f;
constexpr float LONGEST_SIDE = 2048;
constexpr float WIDTH_STEP = 16;

bool Apart(const Rect& one, const Rect& other) {
    return one.Max.x <= other.Min.x || other.Max.x <= one.Min.x || one.Max.y <= other.Min.y || other.Max.y <= one.Min.y;
}

// Rows of copies, tallest first, each row no wider than `width`. Answers the corners, in the order of `areas`.
Vec2 Shelve(const std::vector<Rect>& areas, const std::vector<std::size_t>& tallestFirst, float width,
            std::vector<Vec2>& corners) {
    Vec2 next{0, 0};
    float rowHeight = 0;
    float widest = 0;
    for (const std::size_t i : tallestFirst) {
        const Vec2 size = areas[i].Size();
        if (next.x + size.x > width) {
            next = {0, next.y + rowHeight};
            rowHeight = 0;
        }
        corners[i] = next;
        next.x += size.x;
        rowHeight = std::max(rowHeight, size.y);
        widest = std::max(widest, next.x);
    }
    return {widest, next.y + rowHeight};
}

} // namespace

std::optional<SheetLayout> SheetLayout::Of(std::span<const TextureCopy> copies, TextureWrap wrap, float margin) {
    if (copies.size() < FEWEST_COPIES || wrap != TextureWrap::Clamp) {
        return std::nullopt;
    }
    std::vector<Rect> areas;
    float narrowest = 0;
    Rect bounds = copies.front().To;
    for (const TextureCopy& copy : copies) {
        const Rect area = Rect{glm::floor(copy.To.Min), glm::ceil(copy.To.Max)}.Grown(Vec2(margin));
        if (!std::ranges::all_of(areas, [&](const Rect& other) { return Apart(area, other); })) {
            return std::nullopt;
        }
        areas.push_back(area);
        narrowest = std::max(narrowest, area.Width());
        bounds = bounds.Including(area);
    }
    std::vector<std::size_t> tallestFirst(areas.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) { return areas[i].Height(); });

    std::vector<Vec2> corners(areas.size());
    std::optional<SheetLayout> best;
    for (float width = narrowest; width <= LONGEST_SIDE; width += WIDTH_STEP) {
        const Vec2 size = Shelve(areas, tallestFirst, width, corners);
        if (size.y > LONGEST_SIDE || (best && size.x * size.y >= best->Size.x * best->Size.y)) {
            continue;
        }
        best = SheetLayout{size, {}};
        for (std::size_t i = 0; i < areas.size(); ++i) {
            best->Places.push_back({areas[i], corners[i] - areas[i].Min});
        }
    }
    const float kept = bounds.Width() * bounds.Height() * MOST_AREA_KEPT;
    if (!best || best->Size.x * best->Size.y > kept) {
        return std::nullopt;
    }
    return best;
}

Vec2 SheetLayout::Moved(Vec2 point, std::size_t& hint) const {
    if (hint >= Places.size() || !Places[hint].Area.Contains(point)) {
        const auto found =
            std::ranges::find_if(Places, [&](const SheetPlace& place) { return place.Area.Contains(point); });
        // A point beside every copy belongs to no picture, and goes with the last one.
        hint = found == Places.end() ? std::min(hint, Places.size() - 1)
                                     : static_cast<std::size_t>(found - Places.begin());
    }
    return point + Places[hint].Shift;
}

} // namespace bb
