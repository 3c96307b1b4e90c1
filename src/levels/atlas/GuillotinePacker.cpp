/*
 * Keeps a list of free rectangles that do not overlap and places each new one in the corner of a
 * free one. Insert lets Choose pick the free rectangle by score, asks SplitsHorizontally which way
 * to cut what is left, and puts the leftovers back on the list. A page thus only ever loses room,
 * and pieces that lie side by side are not joined again.
 */
#include "levels/atlas/GuillotinePacker.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace bb {
namespace {

using Choice = GuillotinePacker::FreeRectChoiceHeuristic;
using Split = GuillotinePacker::GuillotineSplitHeuristic;

constexpr std::size_t INITIAL_ROOM = 64;
constexpr int WORST_SCORE = std::numeric_limits<int>::max();

// Lower is better.
int Score(const PixelRect& free, int width, int height, Choice choice) {
    const int spareArea = free.Width * free.Height - width * height;
    const int shortSide = std::min(free.Width - width, free.Height - height);
    const int longSide = std::max(free.Width - width, free.Height - height);
    switch (choice) {
        case Choice::RectBestAreaFit:
            return spareArea;
        case Choice::RectBestShortSideFit:
            return shortSide;
        case Choice::RectBestLongSideFit:
            return longSide;
        // The worst-fit choices reuse the best-fit measures with the sign turned, so the roomiest
        // rectangle gets the lowest score.
        case Choice::RectWorstAreaFit:
            return -spareArea;
        case Choice::RectWorstShortSideFit:
            return -shortSide;
        case Choice::RectWorstLongSideFit:
            return -longSide;
    }
    return WORST_SCORE;
}

std::optional<std::size_t> Choose(const std::vector<PixelRect>& free, int width, int height, Choice choice) {
    std::optional<std::size_t> best;
    int bestScore = WORST_SCORE;
    for (std::size_t i = 0; i < free.size(); ++i) {
        // An exact fit wins at once under any heuristic, as it leaves nothing to cut.
        if (free[i].Width == width && free[i].Height == height) {
            return i;
        }
        const bool fits = free[i].Width >= width && free[i].Height >= height;
        const int score = fits ? Score(free[i], width, height, choice) : WORST_SCORE;
        // Strictly less, so a rectangle that is too small, with the worst score, is never chosen,
        // and the earliest of equals wins.
        if (score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// True gives the piece at greater y the full width of the free rectangle; false gives the piece at
// greater x its full height. For 30 x 20 in 100 x 60, SplitMinimizeArea compares 30 * 40 = 1200
// with 70 * 20 = 1400 and answers false. The pieces are then 30 x 40 and 70 x 60, which keeps the
// smaller one as small as possible.
bool SplitsHorizontally(const PixelRect& free, int width, int height, Split method) {
    const int leftoverWidth = free.Width - width;
    const int leftoverHeight = free.Height - height;
    switch (method) {
        case Split::SplitShorterLeftoverAxis:
            return leftoverWidth <= leftoverHeight;
        case Split::SplitLongerLeftoverAxis:
            return leftoverWidth > leftoverHeight;
        case Split::SplitMinimizeArea:
            return width * leftoverHeight > leftoverWidth * height;
        case Split::SplitMaximizeArea:
            return width * leftoverHeight <= leftoverWidth * height;
        case Split::SplitShorterAxis:
            return free.Width <= free.Height;
        case Split::SplitLongerAxis:
            return free.Width > free.Height;
    }
    return true;
}

} // namespace

GuillotinePacker::GuillotinePacker(int width, int height) {
    FreeRectangles.reserve(INITIAL_ROOM);
    FreeRectangles.push_back({0, 0, width, height});
}

PixelRect GuillotinePacker::Insert(int width, int height, Choice rectChoice, Split splitMethod) {
    // Sizes of zero or less are refused here, so a height of 0 in the result can only mean
    // failure.
    const auto chosen = width > 0 && height > 0 ? Choose(FreeRectangles, width, height, rectChoice) : std::nullopt;
    if (!chosen) {
        return {};
    }
    // A copy, because the pushes below may move the list's storage.
    const PixelRect free = FreeRectangles[*chosen];
    const bool horizontal = SplitsHorizontally(free, width, height, splitMethod);
    const PixelRect beyond{free.X, free.Y + height, horizontal ? free.Width : width, free.Height - height};
    const PixelRect beside{free.X + width, free.Y, free.Width - width, horizontal ? height : free.Height};
    for (const PixelRect& leftover : {beyond, beside}) {
        // A side that fits exactly leaves an empty strip, which is dropped.
        if (leftover.Width > 0 && leftover.Height > 0) {
            FreeRectangles.push_back(leftover);
        }
    }
    // The leftovers were appended at the end, so the chosen index still names the used rectangle.
    // Leaving it on the list would let later pictures overlap this one.
    FreeRectangles.erase(FreeRectangles.begin() + static_cast<std::ptrdiff_t>(*chosen));
    return {free.X, free.Y, width, height};
}

} // namespace bb
