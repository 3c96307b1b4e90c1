/*
 * Turns SVG text into an Svg with real colours and checked measurements. Svg::Parse finds the root
 * tag, replaces the palette references in the whole text, then reads size, pivot, border, density
 * and wrapping from the root's attributes. Faults are thrown as SourceError with a line counted in
 * the original text.
 */
#include "content/source/Svg.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "content/source/SourceError.h"

namespace bb {
namespace {

constexpr int MAX_PIXELS = 4096;

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::string FillInColours(const std::string& file, std::string_view text, const Palette& palette) {
    constexpr std::string_view OPENING = "var(--";
    std::string result;
    std::size_t copied = 0;
    // In fill="var(--ink)" the match is at 6, the name runs from 12 to 15 and copying resumes at
    // 16, after the bracket. The inserted colour is not searched again.
    for (std::size_t at = text.find(OPENING); at != std::string_view::npos; at = text.find(OPENING, copied)) {
        const std::size_t start = at + OPENING.size();
        const std::size_t end = text.find(')', start);
        const std::string_view name = text.substr(start, end - start);
        const auto colour = palette.find(name);
        // With no closing bracket the name runs to the end of the text, so the message cuts it to
        // 40 characters.
        if (colour == palette.end() || end == std::string_view::npos) {
            throw SourceError(file, LineAt(text, at), fmt::format("the palette has no colour '{:.40}'", name));
        }
        result.append(text.substr(copied, at - copied)).append(colour->second);
        copied = end + 1;
    }
    return result.append(text.substr(copied));
}

// The opening tag of the root element.
class RootTag {
public:
    // The tag is a view into the text and the file name a reference, so both must outlive this
    // object.
    RootTag(const std::string& file, std::string_view text) : _file(file) {
        const std::size_t start = text.find("<svg");
        if (start == std::string_view::npos) {
            Reject("there is no <svg> element");
        }
        _tag = text.substr(start, text.find('>', start) - start);
        _line = LineAt(text, start);
    }

    std::optional<std::string> Attribute(std::string_view name) const {
        const std::size_t at = _tag.find(fmt::format("{}=", name));
        // In <svg viewBox="0 0 32 16"> the name is at 5 and its quote at 5 + 7 + 1 = 13. The
        // closing quote must be the same character, so single quotes work too. If the name is not
        // found, this sum wraps round, but it is not used.
        const std::size_t quote = at + name.size() + 1;
        if (at == std::string_view::npos || quote >= _tag.size()) {
            return std::nullopt;
        }
        return std::string(_tag.substr(quote + 1, _tag.find(_tag[quote], quote + 1) - quote - 1));
    }

    template <std::size_t COUNT>
    std::array<double, COUNT> Numbers(std::string_view name, std::array<double, COUNT> numbers) const {
        // A missing attribute leaves the defaults that were passed in.
        const std::optional<std::string> text = Attribute(name);
        if (!text) {
            return numbers;
        }
        std::istringstream stream(*text);
        for (double& number : numbers) {
            stream >> number;
        }
        // Too few numbers make the stream fail, and too many leave a rest. Only spaces separate
        // them, so "0,0,32,16" is rejected.
        if (std::string rest; !stream || stream >> rest) {
            Reject(fmt::format("{} takes {} number(s)", name, COUNT));
        }
        return numbers;
    }

    [[noreturn]] void Reject(const std::string& reason) const { throw SourceError(_file, _line, reason); }

private:
    const std::string& _file;
    std::string_view _tag;
    int _line = 1;
};

} // namespace

Svg Svg::Parse(const std::string& file, std::string_view text, const Palette& palette) {
    const RootTag root(file, text);
    Svg svg;
    svg.Text = FillInColours(file, text, palette);
    // Without a viewBox the size stays 0 by 0, which the check below rejects.
    const std::array<double, 4> box = root.Numbers<4>("viewBox", {});
    svg.Size = {box[2], box[3]};
    svg.Pivot = root.Numbers("data-pivot", svg.Pivot);
    svg.Border = root.Numbers("data-border", svg.Border);
    svg.Density = root.Numbers<1>("data-density", {svg.Density})[0];
    const std::string wrap = root.Attribute("data-wrap").value_or("clamp");
    svg.Repeat = wrap == "repeat";
    if (!svg.Repeat && wrap != "clamp") {
        root.Reject("data-wrap is either 'repeat' or 'clamp'");
    }
    const auto [shortSide, longSide] = std::minmax(svg.Size[0], svg.Size[1]);
    // A 1000 by 500 picture passes at density 4 (4000 pixels) but not at 5 (5000).
    if (shortSide <= 0 || svg.Density <= 0 || longSide * svg.Density > MAX_PIXELS) {
        root.Reject(fmt::format("viewBox times data-density must give 1 to {} pixels a side", MAX_PIXELS));
    }
    return svg;
}

int Svg::PixelWidth() const {
    // Part of a pixel counts as a whole one: 10.5 units at density 1.5 are 15.75, so 16 pixels. A
    // parsed picture is therefore at least 1 pixel wide.
    return static_cast<int>(std::ceil(Size[0] * Density));
}

int Svg::PixelHeight() const {
    return static_cast<int>(std::ceil(Size[1] * Density));
}

} // namespace bb
