#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace bb {

// The rim of a nine-slice picture, which keeps its size while the middle stretches.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

// A picture: a rectangle of a texture, with a pivot and a size. Sizes and borders are in art units, the units of its
// source drawing: a hundredth of a world unit, or one reference pixel on a screen.
class Sprite final : public Asset {
public:
    static constexpr float ART_UNITS_PER_WORLD_UNIT = 100;

    static void Describe(Type<Sprite>& type);
    // `area` is in texture pixels (y up), `pivot` in fractions of it.
    static std::unique_ptr<Sprite> Create(std::string name, TexturePtr texture, const Rect& area, Vec2 pivot,
                                          float pixelsPerUnit, SpriteBorder border = {});
    // A sprite of a whole texture, one pixel to the art unit, with its pivot in the middle.
    static std::unique_ptr<Sprite> Create(TexturePtr texture);

    const TexturePtr& GetTexture() const;
    // In texture pixels, y up.
    Rect TextureRect() const;
    // The same in texture coordinates, ready for drawing.
    Rect Uv() const;
    float PixelsPerUnit() const { return _density * ART_UNITS_PER_WORLD_UNIT; }
    Vec2 Size() const { return _size; }
    Vec2 WorldSize() const { return _size / ART_UNITS_PER_WORLD_UNIT; }
    Vec2 Pivot() const { return _pivot; }
    SpriteBorder Border() const;
    bool HasBorder() const;
    // Whether it is just the white texture, or a copy of that: a plain colour without a size or shape of its own.
    bool IsPlain() const { return (_original ? _original : _texture) == Texture::White(); }
    // The picture around its pivot, in world units.
    Rect LocalBounds() const;

    // Where the sprite has paint. Decodes the picture when nobody has yet: ask only while drawing.
    const Coverage& Paint() const;
    // For a copy of a whole picture, that picture's own texture; else none.
    const TexturePtr& Original() const { return _original; }
    // Declares this sprite a copy of `original` on another texture: it takes its exact size and its paint.
    void MarkAsCopyOf(const Sprite& original);
    // Whether it was made so from `original`, or from a picture of the same whole texture.
    bool IsCopyOf(const Sprite& original) const;

private:
    bool IsWholeTexture() const;

    Vec2 _size{1, 1};
    Vec2 _pivot{0.5f, 0.5f};
    std::vector<float> _border;
    float _density = 1;
    bool _repeat = false;
    std::optional<Rect> _area;
    mutable TexturePtr _texture;
    TexturePtr _original;
};

} // namespace bb
