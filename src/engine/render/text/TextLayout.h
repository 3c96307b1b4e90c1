#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"

namespace bb {

class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// All that decides where letters go. Sizes are in the units of the box that the text is laid out in.
struct TextStyle {
    // Bold when absent.
    Ref<Font> Face;
    float Size = 32;
    // When above zero, the text shrinks as far as this size to fit its box.
    float MinSize = 0;
    // The thickness of the outline at full size.
    float Outline = 0;
    float LineSpacing = 1;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    // Switch it off for text from outside the game, such as player names.
    bool Markup = true;

    bool operator==(const TextStyle&) const = default;
};

// A text broken into lines for a box, as evenly as its number of lines allows. Making one rasterises nothing; keep
// it until the text, style or box changes.
class TextLayout {
public:
    // A side of a box that sets no limit.
    static constexpr float UNBOUNDED = 1e9f;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {UNBOUNDED, UNBOUNDED});

    // The room that the lines take.
    Vec2 Size() const;
    // The font size after shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    // False when the text spills out of its box or a word had to be cut in two.
    bool Fits() const { return _fits; }

    // Aligns the lines in `box` (y up). Colour tags replace `color` but keep its alpha.
    void Draw(DrawList& list, const Rect& box, Color color, Color outlineColor) const;

private:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        // In fractions of the font size.
        float Width = 0;
    };

    void Arrange(float fontSize, Vec2 box);
    void Balance(Vec2 box);
    Line TakeLine(std::size_t& next, float maxWidth);
    float Advance(const StyledLetter& letter) const;
    void DrawLetters(DrawList& list, const Rect& box, Color color, float outline) const;

    TextStyle _style;
    FontWeight _weight = FontWeight::Bold;
    std::vector<StyledLetter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0;
    bool _fits = true;
};

} // namespace bb
