#include "engine/render/Coverage.h"

#include <algorithm>

#include "engine/render/Bitmap.h"

namespace bb {
namespace {

constexpr int STRIP_WIDTH = 48;
// Filtering spreads paint this many pixels.
constexpr int MARGIN = 3;
constexpr int ROW_STEP = 8;
constexpr int OPAQUE = 255;

// Rows from Begin up to, but without, End.
struct Rows {
    int Begin = 0;
    int End = 0;

    bool operator==(const Rows&) const = default;
    int Count() const { return End - Begin; }
};

template <class Test>
bool AnyInRow(const Bitmap& bitmap, int y, int left, int right, Test test) {
    const Pixel* row = &bitmap.At(0, y);
    return std::any_of(row + std::max(left, 0), row + std::min(right, bitmap.Width()), test);
}

Rows SolidRows(const Bitmap& bitmap) {
    Rows best;
    int begin = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        if (AnyInRow(bitmap, y, 0, bitmap.Width(), [](Pixel pixel) { return pixel.A != OPAQUE; })) {
            begin = y + 1;
        } else if (y + 1 - begin > best.Count()) {
            best = {begin, y + 1};
        }
    }
    best.Begin += best.Begin > 0 ? MARGIN : 0;
    best.End -= best.End < bitmap.Height() ? MARGIN : 0;
    return best.Count() > 0 ? best : Rows{};
}

Rows PaintedRows(const Bitmap& bitmap, int left, int right, Rows within) {
    const auto painted = [&](int y) {
        return AnyInRow(bitmap, y, left - MARGIN, right + MARGIN, [](Pixel pixel) { return pixel.A != 0; });
    };
    Rows rows = within;
    while (rows.Count() > 0 && !painted(rows.Begin)) {
        ++rows.Begin;
    }
    while (rows.Count() > 0 && !painted(rows.End - 1)) {
        --rows.End;
    }
    if (rows.Count() == 0) {
        return {};
    }
    return {std::max(within.Begin, (rows.Begin - MARGIN) / ROW_STEP * ROW_STEP),
            std::min(within.End, (rows.End + MARGIN + ROW_STEP - 1) / ROW_STEP * ROW_STEP)};
}

Rect Fractions(const Bitmap& bitmap, int left, int right, Rows rows) {
    const auto width = static_cast<float>(bitmap.Width());
    const auto height = static_cast<float>(bitmap.Height());
    return {{static_cast<float>(left) / width, static_cast<float>(rows.Begin) / height},
            {static_cast<float>(right) / width, static_cast<float>(rows.End) / height}};
}

void AddStrips(const Bitmap& bitmap, Rows within, std::vector<Rect>& strips) {
    Rows previous;
    for (int left = 0; left < bitmap.Width(); left += STRIP_WIDTH) {
        const int right = std::min(left + STRIP_WIDTH, bitmap.Width());
        const Rows rows = PaintedRows(bitmap, left, right, within);
        const Rect strip = Fractions(bitmap, left, right, rows);
        if (rows.Count() > 0 && rows == previous) {
            strips.back().Max = strip.Max;
        } else if (rows.Count() > 0) {
            strips.push_back(strip);
        }
        previous = rows;
    }
}

bool OpaqueBetween(const Bitmap& bitmap, int left, int right, int bottom, int top) {
    for (int y = bottom; y < top; ++y) {
        if (AnyInRow(bitmap, y, left, right, [](Pixel pixel) { return pixel.A != OPAQUE; })) {
            return false;
        }
    }
    return true;
}

// Grows a rectangle from the centre pixel for as long as every side it takes in is opaque.
Rect OpaqueCore(const Bitmap& bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    int left = width / 2;
    int bottom = height / 2;
    int right = left + 1;
    int top = bottom + 1;
    if (!OpaqueBetween(bitmap, left, right, bottom, top)) {
        return {};
    }
    for (bool grew = true; grew;) {
        grew = false;
        if (left > 0 && OpaqueBetween(bitmap, left - 1, left, bottom, top)) {
            --left;
            grew = true;
        }
        if (right < width && OpaqueBetween(bitmap, right, right + 1, bottom, top)) {
            ++right;
            grew = true;
        }
        if (bottom > 0 && OpaqueBetween(bitmap, left, right, bottom - 1, bottom)) {
            --bottom;
            grew = true;
        }
        if (top < height && OpaqueBetween(bitmap, left, right, top, top + 1)) {
            ++top;
            grew = true;
        }
    }
    left += left > 0 ? MARGIN : 0;
    right -= right < width ? MARGIN : 0;
    const Rows rows{bottom + (bottom > 0 ? MARGIN : 0), top - (top < height ? MARGIN : 0)};
    return left < right && rows.Count() > 0 ? Fractions(bitmap, left, right, rows) : Rect{};
}

bool HasPaintOnRim(const Bitmap& bitmap) {
    const auto strong = [](Pixel pixel) { return pixel.A > OPAQUE / 2; };
    for (int y = 0; y < bitmap.Height(); ++y) {
        if (strong(bitmap.At(0, y)) || strong(bitmap.At(bitmap.Width() - 1, y))) {
            return true;
        }
    }
    return AnyInRow(bitmap, 0, 0, bitmap.Width(), strong) ||
           AnyInRow(bitmap, bitmap.Height() - 1, 0, bitmap.Width(), strong);
}

} // namespace

Coverage Coverage::Of(const Bitmap& bitmap) {
    Coverage coverage;
    const Rows solid = SolidRows(bitmap);
    coverage.Solid = Fractions(bitmap, 0, bitmap.Width(), solid);
    AddStrips(bitmap, {0, solid.Begin}, coverage.Blended);
    AddStrips(bitmap, {solid.End, bitmap.Height()}, coverage.Blended);
    coverage.Painted = solid.Count() > 0 || coverage.Blended.empty() ? coverage.Solid : coverage.Blended.front();
    for (const Rect& strip : coverage.Blended) {
        coverage.Painted = coverage.Painted.Including(strip);
    }
    coverage.Core = OpaqueCore(bitmap);
    coverage.ReachesRim = HasPaintOnRim(bitmap);
    return coverage;
}

} // namespace bb
