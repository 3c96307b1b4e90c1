/*
 * Lays the text out on demand and keeps the result until the text, style or box changes. Drawing,
 * preferred width and preferred height each ask for a different box, so each has its own cache;
 * with a single one they would keep displacing each other's layout.
 */
#include "engine/ui/Text.h"

namespace bb {
namespace {

constexpr float SMALLEST_BY_DEFAULT = 0.5f;
// Keeps a text from wrapping in a rectangle that was sized to it.
constexpr float SLACK = 1;

// A zero or negative length, as when padding exceeds the rectangle, also means no limit.
float Limit(float length) {
    return length > 0 ? length : TextLayout::UNBOUNDED;
}

Vec2 BoxOf(const Rect& area) {
    return {Limit(area.Width()), Limit(area.Height())};
}

} // namespace

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("Text", &Text::_text)
        .Field("Font", &Text::Face)
        .Field("Size", &Text::Size)
        .Field("MinSize", &Text::MinSize)
        .Field("Padding", &Text::Padding)
        .Field("Outline", &Text::Outline)
        .Field("OutlineColor", &Text::OutlineColor)
        .Field("Align", &Text::Align)
        .Field("VerticalAlign", &Text::VerticalAlign)
        .Field("Wrap", &Text::Wrap)
        .Field("Markup", &Text::Markup)
        .Field("Placeholder", &Text::Placeholder)
        .Action("SetText", &Text::SetText);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        // The caches do not compare the text itself, so all three must be dropped here.
        _drawn.reset();
        _unwrapped.reset();
        _wrapped.reset();
    }
}

bool Text::Fits() {
    // Shares the cache with Draw, so asking costs no second layout when both use the same area.
    return LaidOut(_drawn, BoxOf(Padding.Inside(GetRect().LocalRect()))).Fits();
}

void Text::Draw(DrawList& list, const Rect& area) {
    const Rect inner = Padding.Inside(area);
    LaidOut(_drawn, BoxOf(inner)).Draw(list, inner, Tint, OutlineColor);
}

float Text::PreferredSize(Axis axis) {
    if (axis == Axis::X) {
        return LaidOut(_unwrapped, Vec2(TextLayout::UNBOUNDED)).Size().x + Padding.Total().x + SLACK;
    }
    // The height depends on the present width, so a layout must settle the width before it asks
    // for this.
    return LaidOut(_wrapped, {Limit(GetRect().Width() - Padding.Total().x), TextLayout::UNBOUNDED}).Size().y +
           Padding.Total().y + SLACK;
}

const TextLayout& Text::LaidOut(std::optional<CachedLayout>& cache, Vec2 box) const {
    const TextStyle style{.Face = Face,
                          .Size = Size,
                          .MinSize = MinSize.value_or(Size * SMALLEST_BY_DEFAULT),
                          .Outline = Outline,
                          .Align = Align,
                          .VerticalAlign = VerticalAlign,
                          .Wrap = Wrap,
                          .Markup = Markup};
    // Style fields are public and change without notice, so the style is built afresh and compared
    // on each call.
    if (!cache || cache->Style != style || cache->Box != box) {
        cache = CachedLayout{style, box, TextLayout(Shown(), style, box)};
    }
    return cache->Layout;
}

} // namespace bb
