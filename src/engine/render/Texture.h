#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Coverage.h"

namespace bb {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureWrap { Clamp, Repeat };

// The whole of a texture, in texture coordinates (y up).
inline constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

// One picture drawn into a texture: `From` in texture coordinates, `To` in pixels, both y up.
struct TextureCopy {
    TexturePtr Source;
    Rect From;
    Rect To;
};

// A picture for the graphics device. It holds the way to get its pixels rather than the pixels, so it costs nothing
// until it is drawn, and the device may forget it at any time.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using PngReader = std::function<std::optional<std::string>()>;

    // A transparent texture, to be filled by a RenderTarget.
    Texture(int width, int height, std::string name = {});
    static TexturePtr FromPng(std::string name, int width, int height, TextureWrap wrap, PngReader read);
    static TexturePtr FromBitmap(Bitmap bitmap, TextureWrap wrap = TextureWrap::Clamp);
    // A transparent texture that white ink (letters) is pasted onto: only its alpha is kept, on the graphics device
    // alone.
    static TexturePtr ForPasting(int width, int height);
    static const TexturePtr& White();

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    TextureWrap Wrap() const { return _wrap; }
    // Grows with every change of the pixels.
    int Revision() const { return _revision; }

    // Decodes the picture when nobody has yet: ask only while drawing.
    const Coverage& Paint() const;
    // Starts decoding the picture on a worker thread, so that many are decoded side by side, unless it is decoded or
    // being decoded already. The pixels are kept until they go to the device, are let go, or the texture is gone: ask
    // only for what is about to be drawn and is not on the device.
    void Prefetch() const;
    // Whether its paint is known without decoding it.
    bool Measured() const { return _coverage || !_readPng; }
    // Whether a worker is decoding it still.
    bool StillDecoding() const;
    // Whether it is being decoded, or decoded and not yet on the device.
    bool Fetched() const { return _decoding || !_decoded.empty(); }
    // Lets go of the pixels decoded for the device, keeping the paint measured from them; false while a worker is
    // decoding it still, whose pixels can only be let go once it is done.
    bool ForgetDecoded() const;
    // Of a picture that the device keeps at one size: it is drawn at `scale` of its size on the screen. The largest
    // so far is the fraction of its size it is decoded at, never more than all of it. Shown larger than its pixels
    // were decoded for, it changes, to be made again at its own size, as it may grow further.
    void ShownAt(float scale) const;
    // Changes part of a texture made from a bitmap or for pasting; what falls outside is dropped.
    void Paste(const Bitmap& patch, int x, int y);
    // Of a texture for pasting: the device has lost what was pasted, and the texture must be filled anew.
    bool Lost() const { return _lost; }

private:
    friend class RenderTarget;
    friend class TextureStore;

    struct Patch {
        Bitmap Pixels;
        int X = 0;
        int Y = 0;
    };

    struct Decoded {
        // The picture, then each half the size of the one before it, as the device keeps them; empty when it cannot be
        // read.
        std::vector<Bitmap> Sizes;
        std::optional<Coverage> Paint;
        // Of its own size.
        float Fraction = 1;
    };

    static Decoded Decode(const std::optional<std::string>& file, bool measure, float fraction, bool oneSize);
    // A picture too large to be shown small, whose device keeps one size of it.
    bool KeptAtOneSize() const;
    float DecodeFraction() const;
    Decoded DecodeNow(bool measure) const;
    void Keep(Decoded decoded) const;
    // The picture and its smaller sizes.
    std::vector<Bitmap> TakeDecoded() const;
    std::vector<Patch> TakePatches() const { return std::exchange(_patches, {}); }

    std::string _name;
    int _width;
    int _height;
    TextureWrap _wrap = TextureWrap::Clamp;
    // The pixels come from one of these four.
    PngReader _readPng;
    std::optional<Bitmap> _bitmap;
    std::vector<TextureCopy> _copies;
    bool _forPasting = false;
    // Pasted, and not yet on the device.
    mutable std::vector<Patch> _patches;
    mutable bool _lost = false;
    // Grows with every change of the pixels.
    mutable int _revision = 0;
    // Of a picture kept at one size: the largest fraction of its size that it was shown at, none while that is not
    // known, and the fraction it was last decoded at.
    mutable float _shownScale = 0;
    mutable float _decodedScale = 0;
    mutable std::optional<Coverage> _coverage;
    mutable std::optional<std::future<Decoded>> _decoding;
    // Kept only between Paint() and the upload that follows it.
    mutable std::vector<Bitmap> _decoded;
};

// While one lives, Paint() of a picture that is not decoded yet starts decoding it on a worker thread and answers at
// once, as if it were blended paint all over, up to the rim: it looks the same, but costs more to draw. Whoever
// asked may fill its frame once more, waiting this time for the pictures that it must draw: the first frame of a
// screen then decodes all its new pictures side by side, and what a cover hides is not waited for.
class PictureGathering {
public:
    explicit PictureGathering(std::vector<const Texture*> awaited = {});
    ~PictureGathering();
    PictureGathering(const PictureGathering&) = delete;
    PictureGathering& operator=(const PictureGathering&) = delete;

    // Whether a picture began decoding since it started.
    bool Started() const { return _started; }

private:
    friend class Texture;

    PictureGathering* _outer;
    // Sorted.
    std::vector<const Texture*> _awaited;
    bool _started = false;
};

} // namespace bb
