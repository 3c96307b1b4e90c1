#pragma once

#include <array>
#include <map>
#include <string>

namespace bb {

// Colour names and their "#rrggbb" values.
using Palette = std::map<std::string, std::string, std::less<>>;

// A picture's source with its palette colours filled in, and what its root element says about it.
struct Svg {
    // Throws SourceError.
    static Svg Parse(const std::string& file, std::string_view text, const Palette& palette);

    int PixelWidth() const;
    int PixelHeight() const;

    std::string Text;
    std::array<double, 2> Size{};
    std::array<double, 2> Pivot{0.5, 0.5};
    std::array<double, 4> Border{};
    double Density = 1;
    bool Repeat = false;
};

} // namespace bb
