#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bb {

struct TapTarget {
    // Its object's name.
    std::string Name;
    // The first text on it, if any.
    std::string Caption;
    // A screen pixel at which a press reaches it.
    Vec2 Point;
};

// What a player could see and touch now.
class UiQueries {
public:
    // By name, once their show animation has ended.
    static std::vector<std::string> VisibleViews();
    static std::vector<std::string> VisiblePopups();
    // Without markup, back to front.
    static std::vector<std::string> VisibleTexts();
    // The visible texts that spill out of their rectangles.
    static std::vector<std::string> OverflowingTexts();
    // Front to back.
    static std::vector<TapTarget> Tappable();
    // Whether an object whose name is the last part of the path, under parents named by the parts before it, shows on
    // the screen: "Tile/Hand" is a "Hand" whose parent is a "Tile".
    static bool Seen(const std::string& path);
};

} // namespace bb
