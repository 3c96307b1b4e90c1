#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bb {

struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

// Leaves what it allocates as it is, for pixels that are about to be written over: a large block of fresh memory then
// takes room only as its rows are written.
template <class T>
struct UnfilledAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>& /*other*/) {}
    template <class U>
    void construct(U* /*place*/) {}
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        std::construct_at(place, std::forward<Arguments>(arguments)...);
    }
};

// Pixels in main memory. Rows run from the bottom up, and colours are multiplied by their alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    // Its pixels are left unset, for a caller that writes every one.
    static Bitmap Unfilled(int width, int height);

    static std::optional<Bitmap> FromPng(std::string_view bytes);
    // At `fraction` of its size, at least a pixel a side, each pixel the mean of what it covers: for a large picture
    // shown smaller than it was drawn. It is never held whole on the way. A fraction of 1 or more reads it as it is.
    static std::optional<Bitmap> FromPng(std::string_view bytes, float fraction);
    // The bytes of a PNG file without an alpha channel.
    std::string ToPng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

    // Half the size, at least one pixel a side.
    Bitmap Halved() const;
    // Puts the lower left corner of `source` at (x, y). What falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    // Turns it upside down: for rows read from the top.
    void FlipRows();

private:
    struct LeftUnset {
        explicit LeftUnset() = default;
    };
    Bitmap(int width, int height, LeftUnset /*unset*/);

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel, UnfilledAllocator<Pixel>> _pixels;
};

} // namespace bb
