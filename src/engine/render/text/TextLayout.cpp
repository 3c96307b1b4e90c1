#include "engine/render/text/TextLayout.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/text/GlyphCache.h"

namespace bb {
namespace {

// A tag's colour lies over the text's own: a translucent one tints the letters, rather than letting through what lies
// behind them, which would leave them hard to read.
Color Over(const Color& own, const Color& tag) {
    return {own.R + (tag.R - own.R) * tag.A, own.G + (tag.G - own.G) * tag.A, own.B + (tag.B - own.B) * tag.A, own.A};
}

// In fractions of the font size. The baseline puts capitals in the middle of a line.
constexpr float LINE_HEIGHT = 1.15f;
constexpr float BASELINE = 0.92f;
constexpr float BOLD_SWELL = 0.022f;

constexpr float SHRINK_STEP = 0.95f;
// A box that was measured from the text must hold it again, whatever the rounding.
constexpr float SLACK = 1.001f;
// Halvings of the width that even the lines of a wrapped text out.
constexpr int BALANCE_STEPS = 12;

// How much of the spare room goes before the text: none, half or all, in the order of either enum.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : _style(style),
      _weight(style.Face ? style.Face->Weight : FontWeight::Bold),
      _letters(style.Markup ? ParseMarkup(text) : ParsePlainText(text)) {
    if (style.Size <= 0) {
        return;
    }
    Arrange(style.Size, box * SLACK);
    while (!_fits && style.MinSize > 0 && _fontSize > style.MinSize) {
        Arrange(std::max(style.MinSize, _fontSize * SHRINK_STEP), box * SLACK);
    }
    Balance(box * SLACK);
}

void TextLayout::Balance(Vec2 box) {
    // The narrowest width that keeps as many lines, so that no word is left alone on the last line.
    const std::size_t count = _lines.size();
    if (!_style.Wrap || !_fits || count < 2 || box.x >= UNBOUNDED) {
        return;
    }
    float fits = box.x;
    float spills = 0;
    for (int step = 0; step < BALANCE_STEPS; ++step) {
        const float width = (fits + spills) / 2;
        Arrange(_fontSize, {width, box.y});
        (_fits && _lines.size() == count ? fits : spills) = width;
    }
    Arrange(_fontSize, {fits, box.y});
}

Vec2 TextLayout::Size() const {
    if (_lines.empty()) {
        return {};
    }
    const float lines = 1 + static_cast<float>(_lines.size() - 1) * _style.LineSpacing;
    return Vec2{std::ranges::max(_lines, {}, &Line::Width).Width, lines * LINE_HEIGHT} * _fontSize;
}

void TextLayout::Draw(DrawList& list, const Rect& box, Color color, Color outlineColor) const {
    if (_lines.empty() || color.A * list.State.Tint.A <= 0) {
        return;
    }
    if (_style.Outline > 0) {
        outlineColor.A *= color.A;
        DrawLetters(list, box, outlineColor, _style.Outline / _style.Size);
    }
    DrawLetters(list, box, color, 0);
}

void TextLayout::Arrange(float fontSize, Vec2 box) {
    _fontSize = fontSize;
    _fits = true;
    _lines.clear();
    for (std::size_t next = 0; next < _letters.size();) {
        _lines.push_back(TakeLine(next, _style.Wrap ? box.x / fontSize : UNBOUNDED));
    }
    _fits = _fits && Size().x <= box.x && Size().y <= box.y;
}

TextLayout::Line TextLayout::TakeLine(std::size_t& next, float maxWidth) {
    // Both end with a visible letter: spaces at the end of a line take no room.
    Line line{next, next, 0};
    Line upToLastWord = line;
    std::size_t wordStart = next;
    float pen = 0;
    for (; next < _letters.size(); ++next) {
        const char32_t code = _letters[next].Code;
        if (code == U'\n') {
            ++next;
            break;
        }
        pen += Advance(_letters[next]);
        if (code == U' ') {
            upToLastWord = line;
            wordStart = next + 1;
        } else if (pen <= maxWidth || line.End == line.Begin) {
            line.End = next + 1;
            line.Width = pen;
        } else if (upToLastWord.End > line.Begin) {
            next = wordStart;
            return upToLastWord;
        } else {
            _fits = false;
            break;
        }
    }
    return line;
}

float TextLayout::Advance(const StyledLetter& letter) const {
    if (letter.Code < U' ') {
        return 0;
    }
    return Typeface::Of(_weight).Advance(letter.Code) + (letter.Bold ? BOLD_SWELL : 0);
}

void TextLayout::DrawLetters(DrawList& list, const Rect& box, Color color, float outline) const {
    const float pixelSize = _fontSize * list.PixelsPerUnit();
    const float top = box.Max.y - (box.Size().y - Size().y) * ShareBefore(_style.VerticalAlign);
    Vec2 pen{0, top - BASELINE * _fontSize};
    for (const Line& line : _lines) {
        pen.x = box.Min.x + (box.Size().x - line.Width * _fontSize) * ShareBefore(_style.Align);
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const StyledLetter& letter = _letters[i];
            const GlyphCache::Glyph& glyph = GlyphCache::Shared().Get(_weight, std::max(letter.Code, U' '), pixelSize,
                                                                      outline + (letter.Bold ? BOLD_SWELL : 0));
            const Color tint = letter.Tint && outline == 0 ? Over(color, *letter.Tint) : color;
            if (glyph.Page) {
                list.DrawQuad(*glyph.Page, {pen + glyph.Area.Min * _fontSize, pen + glyph.Area.Max * _fontSize},
                              glyph.Uv, tint);
            }
            pen.x += Advance(letter) * _fontSize;
        }
        pen.y -= LINE_HEIGHT * _style.LineSpacing * _fontSize;
    }
}

} // namespace bb
