#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace bb {

// A text that wraps in its rectangle and shrinks to fit it. A side of no length sets no limit.
class Text final : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    // What it reads on screen: the placeholder while the text is empty.
    const std::string& Shown() const { return _text.empty() ? Placeholder : _text; }
    void SetText(std::string text);
    // False when it spills out even at its smallest.
    bool Fits();

    void Draw(DrawList& list, const Rect& area) override;
    float PreferredSize(Axis axis) override;

    // `Font` in content.
    Ref<Font> Face;
    float Size = 32;
    // Half the size when absent.
    std::optional<float> MinSize;
    Edges Padding;
    float Outline = 0;
    Color OutlineColor = Color::Black();
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    // Switch it off for text from outside the game, such as player names.
    bool Markup = true;
    // Stands in for an empty text, so that a readout with nothing to read yet does not look broken.
    std::string Placeholder;

private:
    struct CachedLayout {
        TextStyle Style;
        Vec2 Box;
        TextLayout Layout;
    };

    const TextLayout& LaidOut(std::optional<CachedLayout>& cache, Vec2 box) const;

    std::string _text;
    std::optional<CachedLayout> _drawn;
    std::optional<CachedLayout> _unwrapped;
    std::optional<CachedLayout> _wrapped;
};

} // namespace bb
