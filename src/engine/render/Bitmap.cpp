#include "engine/render/Bitmap.h"

#include <algorithm>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace bb {
namespace {

constexpr int RGB = 3;
constexpr int RGBA = 4;
constexpr std::uint8_t OPAQUE = 255;

std::uint8_t Multiply(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::uint8_t Mean(int a, int b, int c, int d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // A picture without alpha (nor a colour made transparent) is taken as it is, sparing a pass that would give every
    // pixel a whole alpha.
    const bool opaque = stbi_info_from_memory(data, size, &width, &height, &channels) && channels == RGB &&
                        bytes.find("tRNS") == std::string_view::npos;
    const int wanted = opaque ? RGB : RGBA;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, wanted), stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    Bitmap bitmap(width, height);
    const stbi_uc* from = decoded.get();
    for (int y = height - 1; y >= 0; --y) {
        Pixel* row = &bitmap.At(0, y);
        if (wanted == RGB) {
            for (int x = 0; x < width; ++x, from += RGB) {
                row[x] = {from[0], from[1], from[2], OPAQUE};
            }
            continue;
        }
        for (int x = 0; x < width; ++x, from += RGBA) {
            // Multiplying by a whole alpha changes nothing.
            const bool whole = from[3] == OPAQUE;
            row[x] = whole ? Pixel{from[0], from[1], from[2], OPAQUE}
                           : Pixel{Multiply(from[0], from[3]), Multiply(from[1], from[3]), Multiply(from[2], from[3]),
                                   from[3]};
        }
    }
    return bitmap;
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
