#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace bb {

Texture::Texture(int width, int height, std::string name)
    : _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)) {}

TexturePtr Texture::FromPng(std::string name, int width, int height, TextureWrap wrap, PngReader read) {
    auto texture = std::make_shared<Texture>(width, height, std::move(name));
    texture->_wrap = wrap;
    texture->_readPng = std::move(read);
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureWrap wrap) {
    auto texture = std::make_shared<Texture>(bitmap.Width(), bitmap.Height());
    texture->_wrap = wrap;
    texture->_bitmap = std::move(bitmap);
    return texture;
}

TexturePtr Texture::ForPasting(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->_forPasting = true;
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromBitmap(Bitmap(4, 4, {255, 255, 255, 255}));
    return white;
}

const Coverage& Texture::Paint() const {
    if (_coverage) {
        return *_coverage;
    }
    if (_readPng) {
        _decoded = Decode();
        return _coverage.emplace(Coverage::Of(*_decoded));
    }
    if (_bitmap) {
        return _coverage.emplace(Coverage::Of(*_bitmap));
    }
    return _coverage.emplace(Coverage{.Painted = WHOLE_TEXTURE, .Solid = {}, .Blended = {WHOLE_TEXTURE}});
}

void Texture::Paste(const Bitmap& patch, int x, int y) {
    if (_bitmap) {
        _bitmap->Paste(patch, x, y);
        _coverage.reset();
        ++_revision;
        return;
    }
    if (!_forPasting) {
        return;
    }
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const int right = std::min(x + patch.Width(), _width);
    const int top = std::min(y + patch.Height(), _height);
    if (right <= left || top <= bottom) {
        return;
    }
    Bitmap inside(right - left, top - bottom);
    inside.Paste(patch, x - left, y - bottom);
    _patches.push_back({std::move(inside), left, bottom});
    ++_revision;
}

Bitmap Texture::Decode() const {
    const std::optional<std::string> file = _readPng();
    std::optional<Bitmap> bitmap = file ? Bitmap::FromPng(*file) : std::nullopt;
    if (!bitmap) {
        Log::Error("The picture '{}' cannot be read", _name);
        return {1, 1};
    }
    return std::move(*bitmap);
}

Bitmap Texture::TakeDecoded() const {
    // Measuring the paint now spares a second decoding later.
    Paint();
    return _decoded ? *std::exchange(_decoded, std::nullopt) : Decode();
}

} // namespace bb
