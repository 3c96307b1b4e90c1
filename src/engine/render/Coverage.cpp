#include "engine/render/Coverage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/Bitmap.h"

namespace bb {
namespace {

constexpr int STRIP_WIDTH = 48;
// A shorter opaque run is left in the blended strip: its own piece would spare too little.
constexpr int LEAST_OPAQUE_ROWS = 16;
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

Rect Fractions(const Bitmap& bitmap, int left, int right, Rows rows) {
    const auto width = static_cast<float>(bitmap.Width());
    const auto height = static_cast<float>(bitmap.Height());
    return {{static_cast<float>(left) / width, static_cast<float>(rows.Begin) / height},
            {static_cast<float>(right) / width, static_cast<float>(rows.End) / height}};
}

// Any pixel of the row that filtering mixes into the strip passes: those beside it, and for a repeated picture those on
// its other side.
template <class Test>
bool AnyNearInRow(const Bitmap& bitmap, int y, int left, int right, Test test) {
    const int width = bitmap.Width();
    return AnyInRow(bitmap, y, left - MARGIN, right + MARGIN, test) ||
           (left - MARGIN < 0 && AnyInRow(bitmap, y, width + left - MARGIN, width, test)) ||
           (right + MARGIN > width && AnyInRow(bitmap, y, 0, right + MARGIN - width, test));
}

enum class Kind { Clear, Blended, Opaque };

struct Piece {
    Kind Is = Kind::Clear;
    Rows Spans;

    bool operator==(const Piece&) const = default;
};

// A strip's rows within `within`, block by block of ROW_STEP rows: clear where no paint is near enough for filtering
// to reach, opaque where all that filtering reads is. Blocks alike are joined, and a short opaque run is left blended,
// as its own piece would spare too little.
std::vector<Piece> StripPieces(const Bitmap& bitmap, int left, int right, Rows within) {
    // Row by row, from MARGIN rows before `within` to MARGIN rows after it, as far as the picture goes.
    const int first = std::max(within.Begin - MARGIN, 0);
    const int last = std::min(within.End + MARGIN, bitmap.Height());
    std::vector<char> painted;
    std::vector<char> opaque;
    for (int y = first; y < last; ++y) {
        painted.push_back(AnyNearInRow(bitmap, y, left, right, [](Pixel pixel) { return pixel.A != 0; }) ? 1 : 0);
        opaque.push_back(AnyNearInRow(bitmap, y, left, right, [](Pixel pixel) { return pixel.A != OPAQUE; }) ? 0 : 1);
    }
    const auto around = [&](const std::vector<char>& rows, int begin, int end, bool all) {
        const auto from = rows.begin() + (std::max(begin - MARGIN, first) - first);
        const auto to = rows.begin() + (std::min(end + MARGIN, last) - first);
        return all ? std::all_of(from, to, [](char row) { return row != 0; })
                   : std::any_of(from, to, [](char row) { return row != 0; });
    };
    std::vector<Piece> pieces;
    const auto add = [&](Kind kind, Rows rows) {
        if (!pieces.empty() && pieces.back().Is == kind) {
            pieces.back().Spans.End = rows.End;
        } else {
            pieces.push_back({kind, rows});
        }
    };
    for (int begin = within.Begin; begin < within.End;) {
        const int end = std::min((begin / ROW_STEP + 1) * ROW_STEP, within.End);
        const Kind kind = !around(painted, begin, end, false) ? Kind::Clear
                          : around(opaque, begin, end, true)  ? Kind::Opaque
                                                              : Kind::Blended;
        add(kind, {begin, end});
        begin = end;
    }
    std::vector<Piece> joined;
    std::swap(joined, pieces);
    for (Piece piece : joined) {
        if (piece.Is == Kind::Opaque && piece.Spans.Count() < LEAST_OPAQUE_ROWS) {
            piece.Is = Kind::Blended;
        }
        add(piece.Is, piece.Spans);
    }
    return pieces;
}

void AddStrips(const Bitmap& bitmap, Rows within, Coverage& coverage) {
    std::vector<Piece> previous;
    // Where the last strip's pieces went, for a strip alike to widen them.
    std::vector<std::pair<std::vector<Rect>*, std::size_t>> widened;
    for (int left = 0; left < bitmap.Width(); left += STRIP_WIDTH) {
        const int right = std::min(left + STRIP_WIDTH, bitmap.Width());
        std::vector<Piece> pieces = StripPieces(bitmap, left, right, within);
        if (pieces == previous) {
            for (const auto& [kept, index] : widened) {
                (*kept)[index].Max.x = static_cast<float>(right) / static_cast<float>(bitmap.Width());
            }
            continue;
        }
        widened.clear();
        for (const Piece& piece : pieces) {
            if (piece.Is != Kind::Clear) {
                std::vector<Rect>& kept = piece.Is == Kind::Opaque ? coverage.Opaque : coverage.Blended;
                widened.emplace_back(&kept, kept.size());
                kept.push_back(Fractions(bitmap, left, right, piece.Spans));
            }
        }
        previous = std::move(pieces);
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
    AddStrips(bitmap, {0, solid.Begin}, coverage);
    AddStrips(bitmap, {solid.End, bitmap.Height()}, coverage);
    std::optional<Rect> painted;
    if (solid.Count() > 0) {
        painted = coverage.Solid;
    }
    for (const std::vector<Rect>* pieces : {&coverage.Blended, &coverage.Opaque}) {
        for (const Rect& piece : *pieces) {
            painted = painted ? painted->Including(piece) : piece;
        }
    }
    coverage.Painted = painted.value_or(coverage.Solid);
    // Grown pixel by pixel, the core of a large opaque backdrop takes milliseconds to find; it is all of it.
    const bool allSolid = solid == Rows{0, bitmap.Height()};
    coverage.Core = allSolid ? coverage.Solid : OpaqueCore(bitmap);
    coverage.ReachesRim = HasPaintOnRim(bitmap);
    return coverage;
}

} // namespace bb
