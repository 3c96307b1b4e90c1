/*
 * Draws one rectangle in a few ways, chosen in Draw: a radial fan, or else a plain quad, tiles,
 * nine slices or a single sprite, clipped when partly filled. PictureArea settles the rectangle
 * first, so that a fill is measured on the picture and not on the space around it. Sizes reported
 * to layouts and taken on waking come from the sprite, and only when HasPicture holds.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawing.h"

namespace bb {
namespace {

constexpr float FULL_TURN = 360;
constexpr float EIGHTH_TURN = 45;

// The empty share is cut from the side opposite to the growth: at 0.25 of a width of 200, Left
// moves the low x up by 150.
Rect FilledPart(const Rect& area, FillMethod towards, float amount) {
    const Vec2 empty = area.Size() * (1 - amount);
    switch (towards) {
        case FillMethod::Left:
            return {{area.Min.x + empty.x, area.Min.y}, area.Max};
        case FillMethod::Up:
            return {area.Min, {area.Max.x, area.Max.y - empty.y}};
        case FillMethod::Down:
            return {{area.Min.x, area.Min.y + empty.y}, area.Max};
        // Right, and also Radial when there is no sprite to draw a fan with.
        default:
            return {area.Min, {area.Max.x - empty.x, area.Max.y}};
    }
}

// A fan from the middle, with a spoke to every corner and to the middle of every side that it passes.
void DrawSector(DrawList& list, const Sprite& sprite, const Rect& area, float amount, Color color) {
    const Rect uv = sprite.Uv();
    Mesh fan;
    const auto addVertex = [&](Vec2 fromMiddle) {
        // Maps the square from -1 to 1 onto 0 to 1, which then serves for both position and
        // texture.
        const Vec2 fraction = (fromMiddle + 1.0f) / 2.0f;
        fan.Vertices.push_back({area.Min + area.Size() * fraction, uv.Min + uv.Size() * fraction, color});
    };
    addVertex({0, 0});
    addVertex({0, 1});
    const float end = amount * FULL_TURN;
    // Vertex 0 is the middle, vertex 1 the top, and each spoke adds vertex spoke + 1. An amount of
    // 0.3 ends at 108 degrees, so spokes fall at 45, 90 and 108 and make three triangles.
    for (std::uint16_t spoke = 1; (spoke - 1) * EIGHTH_TURN < end; ++spoke) {
        const Vec2 direction = Rotated({0, 1}, -std::min(spoke * EIGHTH_TURN, end));
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge: at 45 degrees (0.71, 0.71) becomes (1, 1), the corner.
        addVertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        fan.Indices.insert(fan.Indices.end(), {0, spoke, static_cast<std::uint16_t>(spoke + 1)});
    }
    list.DrawTriangles(*sprite.GetTexture(), fan.Vertices, fan.Indices);
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("Sprite", &Image::_sprite)
        .Field("PreserveAspect", &Image::PreserveAspect)
        .Field("Tiled", &Image::Tiled)
        .Field("BorderScale", &Image::BorderScale)
        .Field("FillAmount", &Image::FillAmount)
        .Field("FillTowards", &Image::FillTowards)
        .Action("SetSprite", &Image::SetSprite)
        .Action("SetFillAmount", +[](Image& image, float amount) { image.FillAmount = amount; });
}

// Setting null still clears the picture, since the shortcut needs both sprites.
void Image::SetSprite(Sprite* sprite) {
    // Code that sets an icon again and again would otherwise undo the baking of a screen.
    if (!(_sprite && sprite && _sprite->IsCopyOf(*sprite))) {
        _sprite = sprite;
    }
}

void Image::SetNativeSize() {
    if (HasPicture()) {
        GetRect().SetSize(_sprite->Size());
    }
}

void Image::Draw(DrawList& list, const Rect& area) {
    if (FillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) {
        return;
    }
    const Rect picture = PictureArea(area);
    if (FillAmount < 1 && FillTowards == FillMethod::Radial && _sprite) {
        DrawSector(list, *_sprite, picture, FillAmount, Tint);
        return;
    }
    if (FillAmount < 1) {
        // Clips instead of shrinking the picture, so its borders and tiles stay put as the amount
        // changes.
        list.ClipTo(FilledPart(picture, FillTowards, FillAmount));
    }
    if (!_sprite) {
        list.DrawQuad(*Texture::White(), picture, {{0, 0}, {1, 1}}, Tint);
    } else if (Tiled && HasPicture()) {
        DrawTiled(list, *_sprite, picture, _sprite->Size() * BorderScale, Tint);
    } else if (_sprite->HasBorder()) {
        DrawSliced(list, *_sprite, picture, BorderScale, Tint);
    } else {
        DrawSprite(list, *_sprite, picture, Tint);
    }
}

float Image::PreferredSize(Axis axis) {
    return HasPicture() ? Along(_sprite->Size(), axis) : 0;
}

void Image::OnWake() {
    const RectTransform& rect = GetRect();
    // With the anchors apart, a zero delta means filling the space between them, so only a
    // rectangle whose anchors coincide counts as having no size.
    if (rect.SizeDelta() == Vec2(0) && rect.AnchorMin() == rect.AnchorMax()) {
        SetNativeSize();
    }
}

Rect Image::PictureArea(const Rect& area) const {
    if (!HasPicture() || !PreserveAspect || Tiled || _sprite->HasBorder()) {
        return area;
    }
    const Vec2 ratio = area.Size() / _sprite->Size();
    // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 area has ratios
    // 0.5 and 1, and is drawn 100 by 50 in the middle.
    return Rect::Around(area.Centre(), _sprite->Size() * std::min(ratio.x, ratio.y));
}

} // namespace bb
