#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Material.h"

namespace bb {
namespace {

// How many batches back a piece may travel to join one that shares its texture.
constexpr std::size_t LOOK_BACK = 12;
// A filter reads the captured layers with the colours folded in since taken out again, which scales their rounding up
// by one over this at most. Darker colours after the capture are drawn.
constexpr float LEAST_SHADE_SINCE_CAPTURE = 0.25f;
// In pixels. An opaque piece smaller than this, such as the middle of a small panel, is drawn blended rather than take
// a call of its own, unless it can join an opaque one: it looks the same, and blending it costs little.
constexpr float SMALL_OPAQUE = 256 * 256;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Pieces that merely touch may be drawn in either order.
bool SharesArea(const Rect& a, const Rect& b) {
    constexpr float SLIVER = 0.01f;
    return a.Grown(Vec2(-SLIVER)).Overlaps(b);
}

// The batch's own bounds would keep apart much that lies in its gaps, such as the corners of a screen.
bool SharesArea(const DrawBatch& batch, std::span<const ScreenVertex> vertices, const Rect& area) {
    if (!SharesArea(batch.Bounds, area)) {
        return false;
    }
    for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return vertices[batch.Indices[i + which]].Position; };
        if (SharesArea(Rect{corner(0), corner(0)}.Including(corner(1)).Including(corner(2)), area)) {
            return true;
        }
    }
    return false;
}

// Premultiplied colour never exceeds its alpha unless it adds light, and then blending may cut it off at full
// brightness.
bool Overflows(Pixel tint) {
    return std::max({tint.R, tint.G, tint.B}) > tint.A;
}

// A filter whose factors lie outside these bounds may make colours that the screen cuts off.
bool Overflows(const Material& filter) {
    const auto within = [&](const char* property) {
        const float factor = filter.GetFloat(property, 1);
        return factor >= 0 && factor <= 1;
    };
    return !within(Material::SATURATION) || !within(Material::CONTRAST);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min) && outer.Contains(inner.Max);
}

// Whether it keeps rectangles upright, so that a rectangle's bounds are the rectangle.
bool KeepsUpright(const Affine& transform) {
    return (transform.X.y == 0 && transform.Y.x == 0) || (transform.X.x == 0 && transform.Y.y == 0);
}

} // namespace

void DrawList::Reset(Vec2 sizeInPixels) {
    _size = sizeInPixels;
    _vertices.clear();
    for (DrawBatch& batch : _batches) {
        batch.Picture.reset();
        batch.Indices.clear();
    }
    _batchCount = 0;
    _captured.reset();
    _background = {};
    _sinceCapture = {};
    _sealed = 0;
    _overflows = false;
    _hidden.clear();
    _expected.clear();
    State = {};
    State.Clip = {{0, 0}, sizeInPixels};
}

void DrawList::DrawQuad(const Texture& texture, const Rect& area, const Rect& uv, Color color, Fill fill) {
    static constexpr std::array<std::uint16_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    const std::array<Vertex, 4> corners{{{area.Min, uv.Min, color},
                                         {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, color},
                                         {area.Max, uv.Max, color},
                                         {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, color}}};
    if (State.LooksAhead) {
        Expect(texture);
        return;
    }
    if (Folds(texture, area, color)) {
        return;
    }
    // What an opaque quad hides from edge to edge need not be drawn at all, as under a cutscene's sky.
    const Rect screen{{0, 0}, _size};
    if (fill == Fill::Opaque && !_captured && State.Filter == nullptr && KeepsUpright(State.Transform) &&
        Pack(color).A == 255 && Encloses(State.Clip, screen) && Encloses(State.Transform.Bounds(area), screen)) {
        HideAll();
        _background = {};
        _sealed = 0;
    }
    DrawTriangles(texture, corners, INDICES, fill);
}

void DrawList::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, Fill fill, const Rect& region) {
    if (State.LooksAhead) {
        Expect(texture);
        return;
    }
    if (vertices.empty() || indices.empty() || (State.Filter != nullptr && !_captured)) {
        return;
    }
    const std::size_t first = _vertices.size();
    const Vec2 start = State.Transform.Point(vertices.front().Position);
    Rect bounds{start, start};
    bool opaque = fill == Fill::Opaque;
    bool shows = false;
    bool overflows = State.Filter != nullptr && Overflows(*State.Filter);
    for (const Vertex& vertex : vertices) {
        const ScreenVertex placed{State.Transform.Point(vertex.Position), region.Min + vertex.Uv * region.Size(),
                                  Pack(vertex.Tint)};
        bounds = bounds.Including(placed.Position);
        opaque = opaque && placed.Tint.A == 255;
        shows = shows || placed.Tint != Pixel{};
        overflows = overflows || Overflows(placed.Tint);
        _vertices.push_back(placed);
    }
    if (!shows || State.Clip.Width() <= 0 || State.Clip.Height() <= 0 || !bounds.Overlaps(State.Clip)) {
        _vertices.resize(first);
        return;
    }
    // A piece that its clip does not cut can share a call with any whose clip leaves it whole.
    const std::optional<Rect> clip = Encloses(State.Clip, bounds) ? std::nullopt : std::optional(State.Clip);
    _overflows = _overflows || overflows;
    DrawBatch& batch = BatchFor(texture, clip, opaque, bounds);
    for (const std::uint16_t index : indices) {
        batch.Indices.push_back(static_cast<std::uint32_t>(first + index));
    }
}

void DrawList::ClipTo(const Rect& area) {
    State.Clip = State.Clip.Intersection(State.Transform.Bounds(area));
}

Rect DrawList::VisibleArea() const {
    return State.Transform.Inverse().Bounds(State.Clip);
}

float DrawList::PixelsPerUnit() const {
    return std::max(glm::length(State.Transform.X), glm::length(State.Transform.Y));
}

bool DrawList::Folds(const Texture& texture, const Rect& area, Color color) {
    // Every pixel's centre lies this far inside the screen.
    constexpr float INSIDE = 0.25f;
    const Rect screen = Rect{{0, 0}, _size}.Grown(Vec2(-INSIDE));
    if (&texture != Texture::White().get() || State.Additive || State.Filter != nullptr ||
        !KeepsUpright(State.Transform) || !Encloses(State.Clip, screen) ||
        !Encloses(State.Transform.Bounds(area), screen)) {
        return false;
    }
    const Color mixed = color * State.Tint;
    const float alpha = std::clamp(mixed.A, 0.0f, 1.0f);
    if (alpha <= 0) {
        return true;
    }
    const Fold fold{1 - alpha, glm::clamp(Vec3(mixed.R, mixed.G, mixed.B), 0.0f, 1.0f) * alpha};
    // Folded, what was cut off would show through.
    if (_overflows && fold.Shade > 0) {
        return false;
    }
    if (_captured) {
        if (_sinceCapture.Shade * fold.Shade < LEAST_SHADE_SINCE_CAPTURE) {
            return false;
        }
        _sinceCapture = _sinceCapture.Then(fold);
    }
    if (fold.Shade == 0) {
        // Nothing beneath shows through.
        HideAll();
    }
    for (std::size_t i = 0; i < _batchCount; ++i) {
        _batches[i].Folded = _batches[i].Folded.Then(fold);
    }
    _background = _background.Then(fold);
    _sealed = _batchCount;
    return true;
}

void DrawList::Expect(const Texture& texture) {
    if (std::ranges::find(_expected, &texture, &std::shared_ptr<const Texture>::get) == _expected.end()) {
        _expected.push_back(texture.shared_from_this());
    }
}

void DrawList::HideAll() {
    for (std::size_t i = 0; i < _batchCount; ++i) {
        DrawBatch& batch = _batches[i];
        if (batch.Picture && std::ranges::find(_hidden, batch.Picture) == _hidden.end()) {
            _hidden.push_back(std::move(batch.Picture));
        }
        batch.Picture.reset();
        batch.Indices.clear();
    }
    _batchCount = 0;
    _vertices.clear();
    _overflows = false;
}

Pixel DrawList::Pack(Color color) const {
    const Color mixed = color * State.Tint;
    const float alpha = std::clamp(mixed.A, 0.0f, 1.0f);
    // Premultiplied colour that hides nothing of what lies behind it adds to it.
    return {ToByte(mixed.R * alpha), ToByte(mixed.G * alpha), ToByte(mixed.B * alpha),
            ToByte(State.Additive ? 0 : alpha)};
}

DrawBatch& DrawList::BatchFor(const Texture& texture, const std::optional<Rect>& clip, bool opaque,
                              const Rect& bounds) {
    const auto join = [&](DrawBatch& batch) -> DrawBatch& {
        if (clip) {
            batch.Clip = *clip;
            batch.Whole = false;
        }
        batch.Bounds = batch.Bounds.Including(bounds);
        return batch;
    };
    const bool mayBlend = opaque && bounds.Width() * bounds.Height() < SMALL_OPAQUE;
    DrawBatch* blended = nullptr;
    const std::size_t oldest =
        std::max({_captured.value_or(0), _sealed, _batchCount - std::min(_batchCount, LOOK_BACK)});
    for (std::size_t i = _batchCount; i > oldest; --i) {
        DrawBatch& batch = _batches[i - 1];
        if (batch.Picture.get() == &texture && (batch.Opaque == opaque || mayBlend) && batch.Filter == State.Filter &&
            (clip ? batch.Clip == *clip || (batch.Whole && Encloses(*clip, batch.Bounds))
                  : Encloses(batch.Clip, bounds))) {
            // An opaque call further back is still better.
            if (batch.Opaque == opaque) {
                return join(batch);
            }
            blended = blended ? blended : &batch;
        }
        if (SharesArea(batch, _vertices, bounds)) {
            break;
        }
    }
    if (blended) {
        return join(*blended);
    }
    if (_batchCount == _batches.size()) {
        _batches.emplace_back();
    }
    DrawBatch& batch = _batches[_batchCount++];
    batch.Picture = texture.shared_from_this();
    batch.Filter = State.Filter;
    batch.Opaque = opaque && !mayBlend;
    batch.Clip = clip.value_or(Rect{{0, 0}, _size});
    batch.Whole = !clip;
    batch.Bounds = bounds;
    batch.Folded = {};
    batch.SinceCapture = State.Filter != nullptr ? _sinceCapture : Fold{};
    return batch;
}

} // namespace bb
