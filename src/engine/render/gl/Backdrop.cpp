#include "engine/render/gl/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace bb {
namespace {

// The pixels its triangles cover, counting overlaps, and no more than its bounds hold on the screen.
float PixelsDrawn(const DrawBatch& batch, std::span<const ScreenVertex> vertices, Vec2 size) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
        const Vec2 a = vertices[batch.Indices[i]].Position;
        const Vec2 b = vertices[batch.Indices[i + 1]].Position;
        const Vec2 c = vertices[batch.Indices[i + 2]].Position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    const Rect shown = batch.Bounds.Intersection(batch.Clip).Intersection({{0, 0}, size});
    return std::min(area, shown.Width() * shown.Height());
}

constexpr float CLOSE = 1e-4f;

bool Near(Vec3 a, Vec3 b) {
    return std::abs(a.r - b.r) <= CLOSE && std::abs(a.g - b.g) <= CLOSE && std::abs(a.b - b.b) <= CLOSE;
}

bool Near(const Fold& a, const Fold& b) {
    return std::abs(a.Shade - b.Shade) <= CLOSE && Near(a.Fog, b.Fog);
}

// The fold that, added after `before`, gives `after`; none when `before` leaves nothing to see.
std::optional<Fold> Between(const Fold& before, const Fold& after) {
    if (before.Shade < CLOSE) {
        return std::nullopt;
    }
    const float shade = after.Shade / before.Shade;
    return Fold{shade, after.Fog - shade * before.Fog};
}

} // namespace

std::size_t Backdrop::Compare(const DrawList& list, Vec3 background) {
    const std::span<const DrawBatch> batches = list.Batches();
    _takeBefore.reset();
    // A filter redraws what was drawn before it in this frame.
    const bool filtered = std::ranges::any_of(batches, [](const DrawBatch& batch) { return batch.Filter != nullptr; });
    std::size_t same = 0;
    Fold since;
    if (!filtered && list.Size() == _lastSize) {
        // Whatever plain colour now lies over them all, the background shows it too.
        if (!batches.empty() && !_lastBatches.empty()) {
            since = Between(_lastBatches.front().Folded, batches.front().Folded).value_or(Fold{});
        }
        if (Near(since.Apply(_lastBackground), background)) {
            while (same < std::min(batches.size(), _lastBatches.size()) &&
                   SameAsLast(batches[same], same, list, since)) {
                ++same;
            }
        }
    }
    // The picture is not brightened, which would show how its colours were rounded.
    const bool darkens = since.Shade <= 1 + CLOSE;
    if (same < _holds || !darkens) {
        _holds = 0;
    }
    _pictureFold = _pictureFold.Then(since);
    const Vec2 size = list.Size();
    float unkept = 0;
    for (std::size_t i = _holds; i < same; ++i) {
        unkept += PixelsDrawn(batches[i], list.Vertices(), size);
    }
    _steadyFrames = same == _lastSame ? _steadyFrames + 1 : 0;
    _lastSame = same;
    const float screens = unkept / (size.x * size.y);
    if (darkens && (screens >= WORTH_SCREENS || (screens >= WORTH_STEADY_SCREENS && _steadyFrames >= STEADY_FRAMES))) {
        _takeBefore = same;
    } else if (_holds == 0) {
        _picture.reset();
    }
    Remember(list, background);
    return _holds;
}

void Backdrop::Take(int width, int height) {
    if (!_picture || _picture->Width() != width || _picture->Height() != height) {
        // A window need not have an alpha channel to copy from.
        _picture = std::make_unique<Surface>(width, height, 1, TextureWrap::Clamp, GL_RGB8);
    }
    _picture->Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    _holds = _takeBefore.value_or(0);
    _pictureFold = {};
}

bool Backdrop::SameAsLast(const DrawBatch& batch, std::size_t index, const DrawList& list, const Fold& since) const {
    const DrawBatch& last = _lastBatches[index];
    if (batch.Picture != last.Picture || batch.Picture->Revision() != _lastRevisions[index] ||
        batch.Opaque != last.Opaque || batch.Clip != last.Clip || !Near(last.Folded.Then(since), batch.Folded) ||
        batch.Indices != last.Indices) {
        return false;
    }
    const std::span<const ScreenVertex> vertices = list.Vertices();
    return std::ranges::all_of(batch.Indices, [&](std::uint32_t vertex) {
        if (vertex >= _lastVertices.size()) {
            return false;
        }
        const ScreenVertex& now = vertices[vertex];
        const ScreenVertex& before = _lastVertices[vertex];
        return now.Position == before.Position && now.Uv == before.Uv && now.Tint == before.Tint;
    });
}

void Backdrop::Remember(const DrawList& list, Vec3 background) {
    const std::span<const DrawBatch> batches = list.Batches();
    _lastBatches.resize(batches.size());
    _lastRevisions.resize(batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        _lastBatches[i] = batches[i];
        _lastRevisions[i] = batches[i].Picture->Revision();
    }
    _lastVertices.assign(list.Vertices().begin(), list.Vertices().end());
    _lastBackground = background;
    _lastSize = list.Size();
}

} // namespace bb
