#pragma once

#include <cstdint>
#include <vector>

namespace bb {

struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Finds room for rectangles on a page by cutting its free rectangles in two. Nothing is turned, merged or given back.
class GuillotinePacker {
public:
    enum class FreeRectChoiceHeuristic : std::uint8_t {
        RectBestAreaFit,
        RectBestShortSideFit,
        RectBestLongSideFit,
        RectWorstAreaFit,
        RectWorstShortSideFit,
        RectWorstLongSideFit,
    };

    enum class GuillotineSplitHeuristic {
        SplitShorterLeftoverAxis,
        SplitLongerLeftoverAxis,
        SplitMinimizeArea,
        SplitMaximizeArea,
        SplitShorterAxis,
        SplitLongerAxis,
    };

    GuillotinePacker(int width, int height);

    // The placed rectangle; one of height 0 when nothing fits.
    PixelRect Insert(int width, int height, FreeRectChoiceHeuristic rectChoice, GuillotineSplitHeuristic splitMethod);

    std::vector<PixelRect> FreeRectangles;
};

} // namespace bb
