/*
 * Gets a picture's pixels and its paint on demand, from a PNG reader or a bitmap, or queues
 * patches pasted onto an empty texture. Prefetch decodes on a worker and leaves a future in
 * _decoding; Paint, TakeDecoded or ForgetDecoded collects it, the first two through Keep, which
 * fills _decoded and _coverage. TakeDecoded then hands the pixels over and leaves none behind.
 * ShownAt sets the fraction that later decodings use, so it takes effect only on those started
 * after it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace bb {
namespace {

// Pictures this large are backdrops, which the device keeps at one size: no larger than they are shown.
constexpr int BACKDROP_PIXELS = 512 * 512;
constexpr int MOST_SIZES = 4;
// Shown this much larger than it was decoded for, a picture is decoded again: less is not worth a frame's work.
constexpr float REGROWTH = 1.02f;

thread_local PictureGathering* gathering = nullptr;

std::vector<Bitmap> WithSmallerSizes(Bitmap picture, bool backdrop) {
    // Counts the halvings down to one pixel: a 4 by 4 picture can have three sizes (4, 2, 1), a
    // 1024 by 16 one eleven, of which four are made.
    const int possible = std::ilogb(std::max(picture.Width(), picture.Height())) + 1;
    const int count = backdrop ? 1 : std::min(MOST_SIZES, possible);
    std::vector<Bitmap> sizes;
    sizes.reserve(count);
    sizes.push_back(std::move(picture));
    while (std::ssize(sizes) < count) {
        sizes.push_back(sizes.back().Halved());
    }
    return sizes;
}

} // namespace

// Gatherings nest on one thread: each remembers the one it replaces and puts it back when
// destroyed, so they must end in reverse order.
PictureGathering::PictureGathering(std::vector<const Texture*> awaited)
    : _outer(std::exchange(gathering, this)), _awaited(std::move(awaited)) {
    // Paint looks textures up here by binary search, which needs this order.
    std::ranges::sort(_awaited);
}

PictureGathering::~PictureGathering() {
    gathering = _outer;
}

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
        // One that a worker has decoded meanwhile is taken at once.
        const bool wouldWait = !_decoding || StillDecoding();
        if (wouldWait && gathering != nullptr && !std::ranges::binary_search(gathering->_awaited, this)) {
            Prefetch();
            // Only the innermost gathering learns of it. The answer below is not stored in
            // _coverage, so a later call still measures the real paint.
            gathering->_started = true;
            static const Coverage everywhere{
                .Painted = WHOLE_TEXTURE, .Solid = {}, .Blended = {WHOLE_TEXTURE}, .ReachesRim = true};
            return everywhere;
        }
        // The future is moved out first, as its result can be got only once. _coverage is set
        // afterwards in either case: a decoding begun while it was empty measures too, even for an
        // unreadable picture.
        Keep(_decoding ? std::exchange(_decoding, std::nullopt)->get() : DecodeNow(true));
        return *_coverage;
    }
    if (_bitmap) {
        return _coverage.emplace(Coverage::Of(*_bitmap));
    }
    return _coverage.emplace(Coverage{.Painted = WHOLE_TEXTURE, .Solid = {}, .Blended = {WHOLE_TEXTURE}});
}

void Texture::ShownAt(float scale) const {
    // Written as a negation, the test turns away a scale that is not a number as well. A
    // _shownScale of 1 is final.
    if (!KeptAtOneSize() || !(scale > _shownScale) || _shownScale >= 1) {
        return;
    }
    // Decoded at 0.5, a picture shown at 0.505 only raises _shownScale; at 0.6, beyond 0.51, it
    // goes straight to full size, and the new revision tells that its pixels changed.
    if (_decodedScale > 0 && _decodedScale < 1 && scale > _decodedScale * REGROWTH) {
        _shownScale = 1;
        ++_revision;
        return;
    }
    _shownScale = std::min(scale, 1.0f);
}

bool Texture::KeptAtOneSize() const {
    return _readPng && _width * _height > BACKDROP_PIXELS;
}

float Texture::DecodeFraction() const {
    return KeptAtOneSize() && _shownScale > 0 ? _shownScale : 1;
}

Texture::Decoded Texture::DecodeNow(bool measure) const {
    return Decode(_readPng(), measure, DecodeFraction(), KeptAtOneSize());
}

void Texture::Paste(const Bitmap& patch, int x, int y) {
    if (_bitmap) {
        _bitmap->Paste(patch, x, y);
        // The paint was measured from the old pixels; the next Paint measures it again.
        _coverage.reset();
        ++_revision;
        return;
    }
    if (!_forPasting) {
        return;
    }
    // A patch 10 wide at x = -3 gives left 0 and right 7: it is pasted at -3 into a bitmap 7 wide,
    // losing its first three columns.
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

void Texture::Prefetch() const {
    if (!_readPng || _decoding || !_decoded.empty()) {
        return;
    }
    // The bytes are read here, for the bundles are not shared between threads.
    _decoding = Workers::Run([file = _readPng(), measure = !_coverage, fraction = DecodeFraction(),
                              oneSize = KeptAtOneSize()] { return Decode(file, measure, fraction, oneSize); });
}

bool Texture::StillDecoding() const {
    return _decoding && _decoding->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool Texture::ForgetDecoded() const {
    // Taking the result now would block until the worker is done.
    if (StillDecoding()) {
        return false;
    }
    if (_decoding) {
        // A picture that cannot be read says so when it is decoded for the device.
        if (Decoded decoded = std::exchange(_decoding, std::nullopt)->get(); decoded.Paint && !_coverage) {
            _coverage = std::move(*decoded.Paint);
        }
    }
    _decoded = {};
    return true;
}

// Works on its arguments alone, so a worker can run it without touching the texture. Empty Sizes
// mark a failure.
Texture::Decoded Texture::Decode(const std::optional<std::string>& file, bool measure, float fraction, bool oneSize) {
    std::optional<Bitmap> picture = file ? Bitmap::FromPng(*file, fraction) : std::nullopt;
    Decoded decoded{.Fraction = fraction};
    if (measure) {
        decoded.Paint = Coverage::Of(picture ? *picture : Bitmap(1, 1));
    }
    if (picture) {
        decoded.Sizes = WithSmallerSizes(std::move(*picture), oneSize);
    }
    return decoded;
}

void Texture::Keep(Decoded decoded) const {
    if (decoded.Sizes.empty()) {
        Log::Error("The picture '{}' cannot be read", _name);
        // One pixel takes the place of an unreadable picture, so _decoded is never empty after
        // Keep.
        decoded.Sizes.emplace_back(1, 1);
    }
    _decoded = std::move(decoded.Sizes);
    _decodedScale = decoded.Fraction;
    if (decoded.Paint && !_coverage) {
        _coverage = std::move(*decoded.Paint);
    }
}

std::vector<Bitmap> Texture::TakeDecoded() const {
    if (_decoding) {
        Keep(std::exchange(_decoding, std::nullopt)->get());
    }
    // Pixels decoded before it was shown larger are too coarse.
    if (_decoded.empty() || DecodeFraction() > _decodedScale * REGROWTH) {
        // The paint is measured now too, which spares a second decoding when it is asked for later.
        Keep(DecodeNow(!_coverage));
    }
    return std::exchange(_decoded, {});
}

} // namespace bb
