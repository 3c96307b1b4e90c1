#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <memory>

#include <png.h>
#include <stb/stb_image_write.h>

#include "engine/render/Shrinker.h"

namespace bb {
namespace {

constexpr int RGB = 3;
// Past this many pixels a side, a file is taken for damaged.
constexpr png_uint_32 MOST_PNG_SIDE = 16384;
constexpr std::uint8_t OPAQUE = 255;

std::uint8_t Multiply(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::uint8_t Mean(int a, int b, int c, int d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

// The rows are read straight into the bitmap, the top one of the file into its highest, so that the picture is
// never held twice while it is decoded.
struct PngSource {
    std::string_view Bytes;
    std::size_t Read = 0;
};

void ReadPngBytes(png_structp png, png_bytep to, png_size_t length) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source.Bytes.size() - source.Read) {
        png_error(png, "the file ends early");
    }
    std::memcpy(to, source.Bytes.data() + source.Read, length);
    source.Read += length;
}

// A damaged file is told by the answer alone, and what it is warned of changes nothing that is read.
[[noreturn]] void StopReading(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

int ShrunkSide(int side, float fraction) {
    // Rounding must not cost a picture shown at its own size a pixel.
    constexpr float SLACK = 0.001f;
    return std::clamp(static_cast<int>(std::ceil(static_cast<float>(side) * fraction - SLACK)), 1, side);
}

// What reading a file leaves behind. It lives outside ReadPng, which an error leaves by a long jump.
struct PngRead {
    std::optional<Bitmap> Picture;
    // Its colours are multiplied by their alpha already.
    bool Premultiplied = false;
    std::vector<png_bytep> Rows;
    std::vector<Pixel> Row;
    Shrinker Smaller;
};

// False where the file cannot be read. Nothing here may need destroying, as an error leaves by a long jump.
bool ReadPng(png_structp png, png_infop info, std::string_view bytes, float fraction, PngRead& read) {
    PngSource source{.Bytes = bytes};
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_error_fn(png, nullptr, StopReading, IgnoreWarning);
    png_set_read_fn(png, &source, ReadPngBytes);
    png_set_user_limits(png, MOST_PNG_SIDE, MOST_PNG_SIDE);
    png_read_info(png, info);
    // Every kind of PNG becomes eight bits of red, green, blue and alpha, a colour made transparent included.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, OPAQUE, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * sizeof(Pixel)) {
        return false;
    }
    const int shrunkWidth = ShrunkSide(width, fraction);
    const int shrunkHeight = ShrunkSide(height, fraction);
    const bool shrinks = shrunkWidth < width || shrunkHeight < height;
    if (shrinks && passes == 1) {
        read.Smaller.Start(width, height, shrunkWidth, shrunkHeight);
        read.Row.resize(static_cast<std::size_t>(width));
        for (int y = 0; y < height; ++y) {
            png_read_row(png, reinterpret_cast<png_bytep>(read.Row.data()), nullptr);
            read.Smaller.Add(read.Row.data());
        }
        png_read_end(png, nullptr);
        read.Picture.emplace(read.Smaller.Take());
        read.Premultiplied = true;
        return true;
    }
    read.Picture.emplace(Bitmap::Unfilled(width, height));
    read.Rows.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        read.Rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(&read.Picture->At(0, height - 1 - y));
    }
    png_read_image(png, read.Rows.data());
    png_read_end(png, nullptr);
    if (shrinks) {
        // An interlaced file comes whole, and is rare.
        read.Smaller.Start(width, height, shrunkWidth, shrunkHeight);
        for (int y = height - 1; y >= 0; --y) {
            read.Smaller.Add(&read.Picture->At(0, y));
        }
        read.Picture.emplace(read.Smaller.Take());
        read.Premultiplied = true;
    }
    return true;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap::Bitmap(int width, int height, LeftUnset /*unset*/) : _width(width), _height(height) {
    _pixels.resize(static_cast<std::size_t>(width) * height);
}

Bitmap Bitmap::Unfilled(int width, int height) {
    return {width, height, LeftUnset{}};
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    return FromPng(bytes, 1);
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes, float fraction) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngRead read;
    const bool done = info && ReadPng(png, info, bytes, fraction, read);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!done) {
        return std::nullopt;
    }
    if (!read.Premultiplied) {
        for (Pixel& pixel : read.Picture->_pixels) {
            // Multiplying by a whole alpha changes nothing.
            if (pixel.A != OPAQUE) {
                pixel = {Multiply(pixel.R, pixel.A), Multiply(pixel.G, pixel.A), Multiply(pixel.B, pixel.A), pixel.A};
            }
        }
    }
    return std::move(read.Picture);
}

std::string Bitmap::ToPng() const {
    std::vector<std::uint8_t> rows(_pixels.size() * RGB);
    std::uint8_t* to = rows.data();
    for (int y = _height - 1; y >= 0; --y) {
        for (int x = 0; x < _width; ++x, to += RGB) {
            const Pixel pixel = At(x, y);
            to[0] = pixel.R;
            to[1] = pixel.G;
            to[2] = pixel.B;
        }
    }
    std::string file;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &file, _width, _height, RGB, rows.data(), _width * RGB);
    return file;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, _width / 2), std::max(1, _height / 2));
    const int nextColumn = _width > 1 ? 1 : 0;
    for (int y = 0; y < half._height; ++y) {
        const Pixel* lower = &At(0, 2 * y);
        const Pixel* upper = &At(0, std::min(2 * y + 1, _height - 1));
        Pixel* row = &half.At(0, y);
        for (int x = 0; x < half._width; ++x, lower += 2, upper += 2) {
            const Pixel a = lower[0];
            const Pixel b = lower[nextColumn];
            const Pixel c = upper[0];
            const Pixel d = upper[nextColumn];
            row[x] = {Mean(a.R, b.R, c.R, d.R), Mean(a.G, b.G, c.G, d.G), Mean(a.B, b.B, c.B, d.B),
                      Mean(a.A, b.A, c.A, d.A)};
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right) {
        return;
    }
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

void Bitmap::FlipRows() {
    for (int row = 0; row < _height / 2; ++row) {
        std::swap_ranges(_pixels.begin() + static_cast<std::ptrdiff_t>(Index(0, row)),
                         _pixels.begin() + static_cast<std::ptrdiff_t>(Index(0, row + 1)),
                         _pixels.begin() + static_cast<std::ptrdiff_t>(Index(0, _height - 1 - row)));
    }
}

} // namespace bb
