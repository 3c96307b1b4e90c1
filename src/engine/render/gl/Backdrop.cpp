#include "engine/render/gl/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

bool Same(const ScreenVertex& now, const ScreenVertex& before) {
    return now.Position == before.Position && now.Uv == before.Uv && now.Tint == before.Tint;
}

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

// Adds a part that has changed, in whole pixels, with one more around for the rounding of edges. Two parts become
// one where that draws no more pixels than both, and of more than so many, the two that add the least. Parts may
// overlap: each is drawn whole, so what lies in two is drawn alike twice.
void AddChange(std::vector<Rect>& parts, const Rect& changed, Vec2 size) {
    const Rect drawn = changed.Grown({1, 1});
    Rect part =
        Rect{{std::floor(drawn.Min.x), std::floor(drawn.Min.y)}, {std::ceil(drawn.Max.x), std::ceil(drawn.Max.y)}}
            .Intersection({{0, 0}, size});
    if (part.Width() <= 0 || part.Height() <= 0) {
        return;
    }
    const auto added = [](const Rect& a, const Rect& b) { return Area(a.Including(b)) - Area(a) - Area(b); };
    for (auto other = parts.begin(); other != parts.end();) {
        if (added(*other, part) <= 0) {
            part = part.Including(*other);
            parts.erase(other);
            other = parts.begin();
        } else {
            ++other;
        }
    }
    parts.push_back(part);
    if (parts.size() > Backdrop::MOST_CHANGED_PARTS) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        float least = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < parts.size(); ++a) {
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                if (added(parts[a], parts[b]) < least) {
                    least = added(parts[a], parts[b]);
                    best = {a, b};
                }
            }
        }
        const Rect joined = parts[best.first].Including(parts[best.second]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best.second));
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best.first));
        // It is whole pixels already, and within the screen.
        AddChange(parts, joined.Grown({-1, -1}), size);
    }
}

} // namespace

std::size_t Backdrop::Compare(const DrawList& list, Vec3 background, bool stillShown) {
    const std::span<const DrawBatch> batches = list.Batches();
    _takeBefore.reset();
    _changed = stillShown ? FindChanges(list, background) : std::nullopt;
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
    // The picture is not brightened beyond the colours it was taken with, which would show how they were rounded; a
    // colour fading out again over a picture taken before it faded in only darkens it less. Nor is a picture taken
    // while the colours brighten.
    const bool darkens = since.Shade <= 1 + CLOSE;
    _pictureFold = _pictureFold.Then(since);
    // Back to the colours it was taken with, the picture is copied as it is again, which is cheaper.
    if (Near(_pictureFold, Fold{})) {
        _pictureFold = {};
    }
    if (same < _holds || _pictureFold.Shade > 1 + CLOSE) {
        _holds = 0;
    }
    const Vec2 size = list.Size();
    float unkept = 0;
    for (std::size_t i = _holds; i < same; ++i) {
        unkept += PixelsDrawn(batches[i], list.Vertices(), size);
    }
    _steadyFrames = same == _lastSame ? _steadyFrames + 1 : 0;
    _lastSame = same;
    const float screens = unkept / (size.x * size.y);
    const bool worth = screens >= WORTH_SCREENS || (screens >= WORTH_STEADY_SCREENS && _steadyFrames >= STEADY_FRAMES);
    _unfolded.reset();
    if (worth && darkens) {
        _takeBefore = same;
    } else if (worth && _holds == 0 && same > 0 && SharedFold(list, same)) {
        // As the colour over them all fades out, the picture is taken without it, and the copy puts back what is
        // left of it: it only ever darkens.
        _takeBefore = same;
        _unfolded = batches.front().Folded;
    } else if (_holds == 0) {
        _picture.reset();
    }
    if (_takeBefore) {
        // The picture shows the frame as drawn so far, which a frame drawn in parts is not.
        _changed.reset();
    }
    Remember(list, background);
    return _holds;
}

std::optional<std::vector<Rect>> Backdrop::FindChanges(const DrawList& list, Vec3 background) const {
    const std::span<const DrawBatch> batches = list.Batches();
    const std::span<const ScreenVertex> vertices = list.Vertices();
    const Vec2 size = list.Size();
    if (size != _lastSize || !Near(background, _lastBackground) || batches.size() != _lastBatches.size()) {
        return std::nullopt;
    }
    std::vector<Rect> parts;
    const auto triangle = [](std::span<const ScreenVertex> from, std::span<const std::uint32_t> corners) {
        const Rect bounds{from[corners[0]].Position, from[corners[0]].Position};
        return bounds.Including(from[corners[1]].Position).Including(from[corners[2]].Position);
    };
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& batch = batches[i];
        const DrawBatch& last = _lastBatches[i];
        // A filter draws again what lies beneath it.
        if (batch.Filter != nullptr || last.Filter != nullptr) {
            return std::nullopt;
        }
        if (batch.Picture != last.Picture || batch.Picture->Revision() != _lastRevisions[i] ||
            batch.Opaque != last.Opaque || batch.Clip != last.Clip || !Near(last.Folded, batch.Folded) ||
            batch.Indices != last.Indices ||
            std::ranges::any_of(batch.Indices, [&](std::uint32_t vertex) { return vertex >= _lastVertices.size(); })) {
            AddChange(parts, last.Bounds.Intersection(last.Clip), size);
            AddChange(parts, batch.Bounds.Intersection(batch.Clip), size);
            continue;
        }
        // Of a batch that is the same but for its vertices, only the triangles that moved changed.
        const std::span<const std::uint32_t> indices = batch.Indices;
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const std::span<const std::uint32_t> corners = indices.subspan(corner, 3);
            if (std::ranges::all_of(
                    corners, [&](std::uint32_t vertex) { return Same(vertices[vertex], _lastVertices[vertex]); })) {
                continue;
            }
            AddChange(parts, triangle(_lastVertices, corners).Intersection(batch.Clip), size);
            AddChange(parts, triangle(vertices, corners).Intersection(batch.Clip), size);
        }
    }
    float changed = 0;
    for (const Rect& part : parts) {
        changed += Area(part);
    }
    if (changed > MOST_CHANGED_SHARE * size.x * size.y) {
        return std::nullopt;
    }
    return parts;
}

void Backdrop::Take(int width, int height, GLenum format) {
    if (!_picture || _picture->Width() != width || _picture->Height() != height || _picture->Format() != format) {
        _picture = std::make_unique<Surface>(width, height, 1, TextureWrap::Clamp, format);
    }
    _picture->Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    _holds = _takeBefore.value_or(0);
    _pictureFold = _unfolded.value_or(Fold{});
}

bool Backdrop::SharedFold(const DrawList& list, std::size_t count) {
    const Fold& shared = list.Batches().front().Folded;
    return shared != Fold{} && shared.Shade > CLOSE && Near(list.BackgroundFold(), shared) &&
           std::ranges::all_of(list.Batches().first(count),
                               [&](const DrawBatch& batch) { return Near(batch.Folded, shared); });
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
        return Same(vertices[vertex], _lastVertices[vertex]);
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
