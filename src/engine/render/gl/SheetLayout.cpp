#include "engine/render/gl/SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace bb {
namespace {

// A sheet of fewer copies is a picture made of parts, which may be sampled anywhere.
constexpr std::size_t FEWEST_COPIES = 8;
// The share of the space between the copies that makes it worth moving them.
constexpr float MOST_AREA_KEPT = 0.8f;
constexpr float LONGEST_SIDE = 2048;
constexpr float WIDTH_STEP = 16;

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

bool Apart(const Rect& one, const Rect& other) {
    return one.Max.x <= other.Min.x || other.Max.x <= one.Min.x || one.Max.y <= other.Min.y || other.Max.y <= one.Min.y;
}

// The top edge of what has been placed on a surface, as runs of one height from the left.
struct Run {
    float Left;
    float Right;
    float Top;
};

// Places the copies in `order`, each as low as it will go and then as far to the left, on a surface `width` wide:
// rows of copies leave a gap above each that is shorter than the tallest in its row, where this fills it. Answers the
// size taken, and the corners in the order of `areas`.
Vec2 Stack(const std::vector<Rect>& areas, const std::vector<std::size_t>& order, float width,
           std::vector<Vec2>& corners, std::vector<Run>& runs) {
    runs.assign(1, {0, width, 0});
    Vec2 taken{0, 0};
    for (const std::size_t i : order) {
        const Vec2 size = areas[i].Size();
        if (size.x <= 0) {
            // It takes no room.
            corners[i] = {0, 0};
            continue;
        }
        // Of the lowest place, the first run it lies on and the first beyond it.
        std::size_t first = 0;
        std::size_t beyond = 0;
        float bottom = 0;
        for (std::size_t start = 0; start < runs.size() && runs[start].Left + size.x <= width; ++start) {
            const float right = runs[start].Left + size.x;
            float lowest = 0;
            std::size_t run = start;
            for (; run < runs.size() && runs[run].Left < right; ++run) {
                lowest = std::max(lowest, runs[run].Top);
            }
            if (start == 0 || lowest < bottom) {
                first = start;
                beyond = run;
                bottom = lowest;
            }
        }
        const Run placed{runs[first].Left, runs[first].Left + size.x, bottom + size.y};
        corners[i] = {placed.Left, bottom};
        const Run last = runs[beyond - 1];
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(first),
                   runs.begin() + static_cast<std::ptrdiff_t>(beyond));
        auto at = runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(first), placed);
        if (last.Right > placed.Right) {
            runs.insert(at + 1, {placed.Right, last.Right, last.Top});
            at = runs.begin() + static_cast<std::ptrdiff_t>(first);
        }
        if (at + 1 != runs.end() && (at + 1)->Top == at->Top) {
            at->Right = (at + 1)->Right;
            runs.erase(at + 1);
        }
        if (at != runs.begin() && (at - 1)->Top == at->Top) {
            (at - 1)->Right = at->Right;
            runs.erase(at);
        }
        taken = glm::max(taken, Vec2{placed.Right, placed.Top});
    }
    return taken;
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
    std::vector<std::size_t> largestFirst = tallestFirst;
    std::ranges::stable_sort(largestFirst, std::greater{}, [&](std::size_t i) { return Area(areas[i]); });

    std::vector<Vec2> corners(areas.size());
    std::vector<Run> runs;
    runs.reserve(areas.size() + 1);
    std::optional<SheetLayout> best;
    for (float width = narrowest; width <= LONGEST_SIDE; width += WIDTH_STEP) {
        for (const std::vector<std::size_t>* order : {&tallestFirst, &largestFirst}) {
            const Vec2 size = Stack(areas, *order, width, corners, runs);
            if (size.y > LONGEST_SIDE || (best && size.x * size.y >= best->Size.x * best->Size.y)) {
                continue;
            }
            best = SheetLayout{size, {}};
            for (std::size_t i = 0; i < areas.size(); ++i) {
                best->Places.push_back({areas[i], corners[i] - areas[i].Min});
            }
        }
    }
    const float kept = Area(bounds) * MOST_AREA_KEPT;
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
