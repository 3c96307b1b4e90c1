#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/Bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bb {

enum class FontWeight { Bold, Medium };

// The letter shapes of one weight of the game's type, which is part of the program so that text needs no content.
// Measures are fractions of the font size.
class Typeface {
public:
    // A letter's picture, and where its lower left corner lies from the pen.
    struct Raster {
        Bitmap Pixels;
        int Left = 0;
        int Bottom = 0;
    };

    static Typeface& Of(FontWeight weight);

    float Advance(char32_t code);
    // White, `size` pixels to the em, swollen by `swell` pixels all round.
    Raster Rasterise(char32_t code, int size, float swell);

private:
    explicit Typeface(std::span<const unsigned char> file);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    // Owned by the library.
    FT_FaceRec_* _face = nullptr;
    std::unordered_map<char32_t, float> _advances;
};

} // namespace bb
