/*
 * Holds a picture that either is described as an asset, its texture made from a PNG on the first
 * request, or is cut from a texture already at hand. Without an _area it covers the whole texture.
 * A copy placed on another texture remembers the original's texture, takes its paint from there
 * and is recognised by it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/content/MediaFile.h"
#include "engine/core/Type.h"

namespace bb {
namespace {

constexpr std::size_t BORDER_SIDES = 4;

int RasterSide(float side, float density) {
    // Keeps a rounding error from adding a pixel: 100.0005 gives 100, while 100.01 still gives
    // 101.
    constexpr float ROUNDING_SLACK = 0.001f;
    return static_cast<int>(std::ceil(side * density - ROUNDING_SLACK));
}

} // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("Size", &Sprite::_size)
        .Field("Pivot", &Sprite::_pivot)
        .Field("Border", &Sprite::_border)
        .Field("Density", &Sprite::_density)
        .Field("Repeat", &Sprite::_repeat);
}

std::unique_ptr<Sprite> Sprite::Create(std::string name, TexturePtr texture, const Rect& area, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->SetAssetName(std::move(name));
    sprite->_texture = std::move(texture);
    sprite->_area = area;
    sprite->_pivot = pivot;
    // Pixels to the art unit: 200 pixels to the world unit give 2, so an area 64 pixels wide
    // becomes 32 units wide. Zero or less falls back to 1.
    sprite->_density = pixelsPerUnit > 0 ? pixelsPerUnit / ART_UNITS_PER_WORLD_UNIT : 1;
    sprite->_size = area.Size() / sprite->_density;
    sprite->_border = {border.Left, border.Bottom, border.Right, border.Top};
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Create(TexturePtr texture) {
    const Rect whole{{0, 0}, texture->Size()};
    // Copied first, since the texture is moved away in the call below.
    std::string name = texture->Name();
    return Create(std::move(name), std::move(texture), whole, {0.5f, 0.5f}, ART_UNITS_PER_WORLD_UNIT);
}

const TexturePtr& Sprite::GetTexture() const {
    if (!_texture) {
        _texture = Texture::FromPng(AssetName(), RasterSide(_size.x, _density), RasterSide(_size.y, _density),
                                    _repeat ? TextureWrap::Repeat : TextureWrap::Clamp,
                                    [name = AssetName()] { return ReadMediaFile(name); });
    }
    return _texture;
}

Rect Sprite::TextureRect() const {
    return _area.value_or(Rect{{0, 0}, GetTexture()->Size()});
}

Rect Sprite::Uv() const {
    if (IsWholeTexture()) {
        // Wrapping would blend the top and bottom rows of a picture that only repeats sideways.
        return _repeat ? WHOLE_TEXTURE.Grown({0, -0.5f / GetTexture()->Size().y}) : WHOLE_TEXTURE;
    }
    // Filtering would fade a painted rim into whatever lies around the sprite on its texture.
    const Vec2 inset = Paint().ReachesRim ? Vec2{0.5f, 0.5f} : Vec2{};
    return {(_area->Min + inset) / _texture->Size(), (_area->Max - inset) / _texture->Size()};
}

SpriteBorder Sprite::Border() const {
    // The order is the one Create writes. A list of any other length reads as four zeros.
    return _border.size() == BORDER_SIDES ? SpriteBorder{_border[0], _border[1], _border[2], _border[3]}
                                          : SpriteBorder{};
}

bool Sprite::HasBorder() const {
    return std::ranges::any_of(_border, [](float side) { return side > 0; });
}

Rect Sprite::LocalBounds() const {
    const Vec2 corner = -(WorldSize() * _pivot);
    return {corner, corner + WorldSize()};
}

const Coverage& Sprite::Paint() const {
    static const Coverage everywhere{
        .Painted = WHOLE_TEXTURE, .Solid = {}, .Blended = {WHOLE_TEXTURE}, .ReachesRim = true};
    if (_original) {
        return _original->Paint();
    }
    // A cut-out without an original has no coverage of its own, so it counts as painted up to its
    // rim with nothing solid, and no pixel of it is left out.
    return IsWholeTexture() ? GetTexture()->Paint() : everywhere;
}

void Sprite::MarkAsCopyOf(const Sprite& original) {
    _size = original._size;
    // A copy of a copy points straight at the first texture, so no chain builds up. If the
    // original is a cut-out with no original itself, this stays null and IsCopyOf will answer no.
    _original = original.IsWholeTexture() ? original.GetTexture() : original._original;
}

bool Sprite::IsCopyOf(const Sprite& original) const {
    const TexturePtr& source = original.IsWholeTexture() ? original.GetTexture() : original._original;
    const SpriteBorder own = Border();
    const SpriteBorder theirs = original.Border();
    // Pivot and border are compared because MarkAsCopyOf does not set them, and sprites of one
    // texture may differ in both.
    return _original && _original == source && _size == original._size && _pivot == original._pivot &&
           std::tie(own.Left, own.Bottom, own.Right, own.Top) ==
               std::tie(theirs.Left, theirs.Bottom, theirs.Right, theirs.Top);
}

bool Sprite::IsWholeTexture() const {
    // Create sets _area and _texture together, so wherever there is an area the texture can be
    // read without loading it.
    return !_area || (_area->Min == Vec2{} && _area->Max == _texture->Size());
}

} // namespace bb
