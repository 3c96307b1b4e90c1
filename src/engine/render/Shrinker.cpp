#include "engine/render/Shrinker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bb {
namespace {

constexpr int CHANNELS = 4;
constexpr float OPAQUE = 255;

// The first pixel of the result that a source pixel falls on, along one side, and how much of it it covers.
struct Span {
    int First = 0;
    float InFirst = 0;
};

Span SpanOf(int index, int sourceSide, int side) {
    const double start = static_cast<double>(index) * side / sourceSide;
    const double end = static_cast<double>(index + 1) * side / sourceSide;
    const auto first = static_cast<int>(std::floor(start));
    return {first, static_cast<float>(std::min(end, static_cast<double>(first + 1)) - start)};
}

// Adding a half and cutting off rounds a sum, and spares a call for each channel.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, OPAQUE));
}

} // namespace

void Shrinker::Start(int sourceWidth, int sourceHeight, int width, int height) {
    _sourceWidth = sourceWidth;
    _sourceHeight = sourceHeight;
    _rowsAdded = 0;
    _rowsDone = 0;
    _columns.resize(static_cast<std::size_t>(sourceWidth));
    for (int x = 0; x < sourceWidth; ++x) {
        const Span span = SpanOf(x, sourceWidth, width);
        _columns[static_cast<std::size_t>(x)] = {span.First, span.InFirst};
    }
    _filling.assign(static_cast<std::size_t>(width + 1) * CHANNELS, 0);
    _next.assign(_filling.size(), 0);
    _across.assign(_filling.size(), 0);
    _result = Bitmap::Unfilled(width, height);
}

void Shrinker::Add(const Pixel* row) {
    const Span span = SpanOf(_rowsAdded++, _sourceHeight, _result.Height());
    while (_rowsDone < span.First) {
        Finish();
    }
    // Across first, into a row of the result's width, then down into the two rows the source row falls on.
    std::ranges::fill(_across, 0.0f);
    const float share = static_cast<float>(_result.Width()) / static_cast<float>(_sourceWidth);
    float* across = _across.data();
    for (int x = 0; x < _sourceWidth; ++x) {
        const Pixel pixel = row[x];
        const Share& column = _columns[static_cast<std::size_t>(x)];
        const float alpha = pixel.A / OPAQUE;
        const float red = pixel.R * alpha;
        const float green = pixel.G * alpha;
        const float blue = pixel.B * alpha;
        const float opacity = pixel.A;
        // The last column's rest is nothing, and falls on the spare pixel at the end of the row.
        float* first = across + static_cast<std::ptrdiff_t>(column.Column) * CHANNELS;
        const float inFirst = column.Weight;
        const float inNext = share - inFirst;
        first[0] += red * inFirst;
        first[1] += green * inFirst;
        first[2] += blue * inFirst;
        first[3] += opacity * inFirst;
        first[4] += red * inNext;
        first[5] += green * inNext;
        first[6] += blue * inNext;
        first[7] += opacity * inNext;
    }
    const float down = span.InFirst;
    const float rest = static_cast<float>(_result.Height()) / static_cast<float>(_sourceHeight) - down;
    float* filling = _filling.data();
    float* next = _next.data();
    for (std::size_t i = 0; i < _across.size(); ++i) {
        filling[i] += _across[i] * down;
        next[i] += _across[i] * rest;
    }
}

void Shrinker::Finish() {
    if (_rowsDone < _result.Height()) {
        Pixel* to = &_result.At(0, _result.Height() - 1 - _rowsDone);
        for (int x = 0; x < _result.Width(); ++x) {
            const float* from = &_filling[static_cast<std::size_t>(x) * CHANNELS];
            to[x] = {Channel(from[0]), Channel(from[1]), Channel(from[2]), Channel(from[3])};
        }
    }
    ++_rowsDone;
    std::swap(_filling, _next);
    std::ranges::fill(_next, 0.0f);
}

Bitmap Shrinker::Take() {
    while (_rowsDone < _result.Height()) {
        Finish();
    }
    _filling = {};
    _next = {};
    _across = {};
    _columns = {};
    return std::move(_result);
}

} // namespace bb
