#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace bb {

// Shows a text in the world, in a box around its object. Sizes are in world units.
class WorldText final : public Renderer {
public:
    static void Describe(Type<WorldText>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    Rect Bounds() const override;

private:
    void Draw(DrawList& list) override;

    std::string _text;
    Ref<Font> _font;
    float _size = 0.8f;
    float _outline = 0;
    Color _color;
    Color _outlineColor = Color::Black();
    // The text wraps and shrinks to stay inside.
    Vec2 _box{8, 2};
    TextAlign _align = TextAlign::Center;
    std::optional<TextLayout> _layout;
};

} // namespace bb
