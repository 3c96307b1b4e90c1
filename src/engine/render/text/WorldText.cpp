/*
 * Draws a text in a box around its object's local origin. The layout is made at the first draw and
 * kept until SetText drops it, so later draws reuse the line breaks and font size.
 */
#include "engine/render/text/WorldText.h"

namespace bb {
namespace {

constexpr float SMALLEST_SHARE = 0.3f;

} // namespace

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<Renderer>()
        .Field("Text", &WorldText::_text)
        .Field("Font", &WorldText::_font)
        .Field("Size", &WorldText::_size)
        .Field("Color", &WorldText::_color)
        .Field("Outline", &WorldText::_outline)
        .Field("OutlineColor", &WorldText::_outlineColor)
        .Field("Box", &WorldText::_box)
        .Field("Align", &WorldText::_align)
        .Action("SetText", &WorldText::SetText);
}

void WorldText::SetText(std::string_view text) {
    _text = text;
    _layout.reset();
}

// Taken from the whole box, not the letters, so it needs no layout.
Rect WorldText::Bounds() const {
    return GetObject().LocalToWorld().Bounds(Rect::Around({}, _box));
}

void WorldText::Draw(DrawList& list) {
    if (!_layout) {
        // A size of 0.8 may shrink to 0.24.
        const TextStyle style{
            .Face = _font, .Size = _size, .MinSize = _size * SMALLEST_SHARE, .Outline = _outline, .Align = _align};
        _layout.emplace(_text, style, _box);
    }
    UseLocalSpace(list);
    _layout->Draw(list, Rect::Around({}, _box), _color, _outlineColor);
}

} // namespace bb
