/*
 * Turns a shape's outline into textured quads: a fill inside, strips along its faces, and caps
 * where a top strip ends at a brink. ShapePlan::Polygon first puts the corners in clockwise order,
 * and the rest leans on that: the outside lies to the left of each face, and a right turn sticks
 * out. Builder then fills the polygon slab by slab, groups neighbouring faces into runs, and lays
 * each run with its caps. Face i goes from corner i to corner i + 1, wrapping round at the end.
 */
#include "engine/render/shape/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace bb {
namespace {

// Short segments let the renderer skip what is out of view.
constexpr std::size_t SEGMENT_VERTICES = 128;
constexpr float LONGEST_MITRE = 1.5f;
// A face that gets no strip. Being negative, it must be ruled out before _sprites is indexed with
// it.
constexpr int BARE = -2;

using Line = std::vector<Vec2>;

// Consecutive faces that show the same strip.
struct Run {
    int SpriteIndex = BARE;
    Line Points;
    bool CapsLeft = false;
    bool CapsRight = false;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Outwards(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

float LengthOf(const Line& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += glm::distance(line[i - 1], line[i]);
    }
    return length;
}

// The step of one unit outwards from each point, halfway between its two faces.
Line Mitres(const Line& line) {
    const std::size_t last = line.size() - 1;
    Line mitres;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 before = i > 0 ? Outwards(line[i - 1], line[i]) : Outwards(line[0], line[1]);
        const Vec2 after = i < last ? Outwards(line[i], line[i + 1]) : before;
        const Vec2 middle = Normalized(before + after);
        // Dividing by the cosine of half the turn keeps the strip's thickness round a bend: about
        // 1.41 at a right angle. A turn of 120 degrees would give 2, which the limit cuts to 1.5,
        // so that sharp corners grow no long spikes.
        mitres.push_back(middle / std::max(glm::dot(middle, after), 1 / LONGEST_MITRE));
    }
    return mitres;
}

// Takes `length` off the start of the line, always leaving a face.
void TrimStart(Line& line, float length) {
    // With faces of 1 and 2 and a length of 1.5, the first face is dropped and the start moves 0.5
    // into the second. The last face gives up at most 99 hundredths of itself, so it keeps a
    // direction.
    while (line.size() > 2 && glm::distance(line[0], line[1]) <= length) {
        length -= glm::distance(line[0], line[1]);
        line.erase(line.begin());
    }
    constexpr float MOST = 0.99f;
    line[0] = MoveTowards(line[0], line[1], std::min(length, glm::distance(line[0], line[1]) * MOST));
}

class Builder {
public:
    explicit Builder(const ShapePlan& plan)
        : _plan(plan), _polygon(plan.Polygon()), _sprites(plan.Shape->EdgeSprites()) {}

    std::vector<ShapeSegment> Build() {
        AddFill();
        for (const Run& run : Runs()) {
            AddRun(run);
        }
        std::ranges::sort(_segments, {}, &ShapeSegment::SpriteIndex);
        for (ShapeSegment& segment : _segments) {
            segment.Triangles.RecalculateBounds();
        }
        // A member is not moved out by a plain return, and would be copied. This empties the
        // builder, which serves for one Build.
        return std::move(_segments);
    }

private:
    Vec2 Corner(std::size_t i) const { return _polygon[i % _polygon.size()]; }

    // Only the last segment is looked at, so a change of sprite starts a new one. The reference
    // points into _segments and may dangle after the next call: use it at once.
    Mesh& MeshFor(int spriteIndex) {
        if (_segments.empty() || _segments.back().SpriteIndex != spriteIndex ||
            _segments.back().Triangles.Vertices.size() >= SEGMENT_VERTICES) {
            _segments.push_back({spriteIndex, {}});
        }
        return _segments.back().Triangles;
    }

    // Cuts the polygon into upright slabs at every corner: within one, faces pair up as floor and roof.
    void AddFill() {
        const Sprite* fill = _plan.Shape->Fill;
        if (!fill) {
            return;
        }
        std::vector<float> cuts;
        for (const Vec2& corner : _polygon) {
            cuts.push_back(corner.x);
        }
        std::ranges::sort(cuts);
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        const auto at = [&](float x, float y) {
            // Texture coordinates follow from the position alone, so the picture runs on unbroken
            // from slab to slab.
            return Vertex{{x, y}, (Vec2{x, y} + _plan.FillOffset) / fill->WorldSize(), {}};
        };
        const std::vector<Line> slabs = HeightsInSlabs(cuts);
        for (std::size_t slab = 0; slab < slabs.size(); ++slab) {
            const float left = cuts[slab];
            const float right = cuts[slab + 1];
            // For the triangle (0, 0), (2, 4), (4, 0), the slab from 0 to 2 holds the pairs (0, 0)
            // and (0, 4): a floor at 0 and a roof that climbs from 0 to 4.
            for (std::size_t i = 0; i + 1 < slabs[slab].size(); i += 2) {
                const Vec2 floor = slabs[slab][i];
                const Vec2 roof = slabs[slab][i + 1];
                MeshFor(ShapeSegment::FILL)
                    .AddQuad(at(left, floor[0]), at(right, floor[1]), at(right, roof[1]), at(left, roof[0]));
            }
        }
    }

    // For each slab, the (left, right) heights of the faces that cross it, from the bottom up.
    std::vector<Line> HeightsInSlabs(const std::vector<float>& cuts) const {
        std::vector<Line> slabs(cuts.size() - 1);
        for (std::size_t i = 0; i < _polygon.size(); ++i) {
            const Vec2 from = Corner(i);
            const Vec2 to = Corner(i + 1);
            const auto heightAt = [&](float x) { return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x)); };
            // Both ends of the face are among the cuts, so the search finds the first and the loop
            // stops at the last. An upright face crosses no slab, which also keeps heightAt from
            // dividing by zero.
            for (auto cut = std::ranges::lower_bound(cuts, std::min(from.x, to.x)); *cut < std::max(from.x, to.x);
                 ++cut) {
                slabs[cut - cuts.begin()].emplace_back(heightAt(cut[0]), heightAt(cut[1]));
            }
        }
        for (Line& heights : slabs) {
            // Ordered by the height at mid-slab, since two faces may meet in a corner at either
            // side and tie there.
            std::ranges::sort(heights, {}, [](Vec2 pair) { return pair[0] + pair[1]; });
        }
        return slabs;
    }

    int StripOf(std::size_t face) const {
        face %= _polygon.size();
        // An open shape's last three faces are its right wall, its underside and its left wall.
        const std::size_t fromEnd = _polygon.size() - face;
        if (!_plan.Closed && fromEnd <= 3) {
            const bool walled =
                _plan.Ends == ShapeEnds::Both || _plan.Ends == (fromEnd == 1 ? ShapeEnds::Left : ShapeEnds::Right);
            return fromEnd != 2 && walled ? SpriteShape::SIDE : BARE;
        }
        // Clockwise, ground heads right, at an angle near zero, while a ceiling heads left and so
        // counts as a side however level it is.
        const bool gentle = std::abs(AngleOf(Corner(face + 1) - Corner(face))) <= _plan.Shape->MaxSlope;
        return gentle && _plan.Shape->Top ? SpriteShape::TOP : SpriteShape::SIDE;
    }

    // Whether the corner sticks out, with a wall on one side of it.
    bool IsBrink(std::size_t corner) const {
        // Adding the size before taking one away keeps corner 0 from wrapping below zero.
        const std::size_t before = corner + _polygon.size() - 1;
        return StripOf(before) != BARE && StripOf(corner) != BARE &&
               Cross(Corner(corner) - Corner(before), Corner(corner + 1) - Corner(corner)) < 0;
    }

    std::vector<Run> Runs() const {
        const std::size_t count = _polygon.size();
        std::size_t start = 0;
        // Starts where the strip changes, so that a run across corner 0 is not cut in two. If all
        // faces share one strip, start ends at count, which wraps to face 0.
        while (start < count && StripOf(start) == StripOf(start + count - 1)) {
            ++start;
        }
        std::vector<Run> runs;
        for (std::size_t face = start; face < start + count; ++face) {
            const int strip = StripOf(face);
            if (runs.empty() || runs.back().SpriteIndex != strip) {
                runs.push_back({strip, {Corner(face)}, strip == SpriteShape::TOP && IsBrink(face)});
            }
            runs.back().Points.push_back(Corner(face + 1));
            runs.back().CapsRight = strip == SpriteShape::TOP && IsBrink(face + 1);
        }
        return runs;
    }

    // Takes the run by value, because trimming changes its points.
    void AddRun(Run run) {
        if (run.SpriteIndex == BARE || !_sprites[run.SpriteIndex]) {
            return;
        }
        Line& line = run.Points;
        const Sprite* leftCap = run.CapsLeft ? _sprites[SpriteShape::LEFT_CAP].Get() : nullptr;
        const Sprite* rightCap = run.CapsRight ? _sprites[SpriteShape::RIGHT_CAP].Get() : nullptr;
        if (leftCap) {
            // The cap is placed before the trim, while line[0] is still the corner itself.
            AddCap(SpriteShape::LEFT_CAP, line[0], line[1] - line[0]);
            TrimStart(line, leftCap->LocalBounds().Max.x - CAP_OVERLAP);
        }
        if (rightCap) {
            std::ranges::reverse(line);
            AddCap(SpriteShape::RIGHT_CAP, line[0], line[0] - line[1]);
            TrimStart(line, -rightCap->LocalBounds().Min.x - CAP_OVERLAP);
            // The order must be restored: on a reversed line the strip would face inwards.
            std::ranges::reverse(line);
        }
        AddStrip(run.SpriteIndex, line);
    }

    void AddCap(int spriteIndex, Vec2 corner, Vec2 along) {
        const Rect area = _sprites[spriteIndex]->LocalBounds();
        const Affine place = Affine::From(corner, AngleOf(along), {1, 1});
        const auto at = [&](Vec2 uv) { return Vertex{place.Point(area.Min + area.Size() * uv), uv, {}}; };
        MeshFor(spriteIndex).AddQuad(at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1}));
    }

    // Lays a whole number of tiles along the line, so that both ends match whatever continues them.
    void AddStrip(int spriteIndex, const Line& line) {
        const Rect picture = _sprites[spriteIndex]->LocalBounds();
        const float length = LengthOf(line);
        if (length <= 0 || picture.Width() <= 0) {
            return;
        }
        // A line of 9 with a picture 4 wide gets round(2.25) = 2 tiles, each stretched to 4.5. A
        // very short line still gets one.
        const float tilesPerUnit = std::max(1.0f, std::round(length / picture.Width())) / length;
        const Line mitres = Mitres(line);
        float faceStart = 0;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const float faceEnd = faceStart + glm::distance(line[i], line[i + 1]) * tilesPerUnit;
            // Positions are counted in tiles, and a tile is split where a face ends. If that is at
            // 1.5, this face shows the first half of tile 1 and the next face carries on from
            // there.
            for (int tile = FloorToInt(faceStart); tile < CeilToInt(faceEnd); ++tile) {
                const auto at = [&](float u, float v) {
                    const float place = Clamp(static_cast<float>(tile) + u, faceStart, faceEnd);
                    const float t = InverseLerp(faceStart, faceEnd, place);
                    // Faces that meet share the mitre at their corner, so their quads join edge to
                    // edge.
                    const Vec2 outwards = Lerp(mitres[i], mitres[i + 1], t) * Lerp(picture.Min.y, picture.Max.y, v);
                    return Vertex{Lerp(line[i], line[i + 1], t) + outwards, {place - static_cast<float>(tile), v}, {}};
                };
                MeshFor(spriteIndex).AddQuad(at(0, 0), at(1, 0), at(1, 1), at(0, 1));
            }
            faceStart = faceEnd;
        }
    }

    // The strip reaches a little under a cap, so that no crack shows between them.
    static constexpr float CAP_OVERLAP = 0.01f;

    const ShapePlan& _plan;
    Line _polygon;
    std::array<Ref<Sprite>, SpriteShape::EDGE_COUNT> _sprites;
    std::vector<ShapeSegment> _segments;
};

} // namespace

std::vector<Vec2> ShapePlan::Polygon() const {
    Line polygon = Outline;
    if (polygon.size() < 2) {
        return {};
    }
    if (Closed) {
        float area = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
        }
        // A positive sum means counterclockwise.
        if (area > 0) {
            std::ranges::reverse(polygon);
        }
        return polygon;
    }
    if (polygon.front().x > polygon.back().x) {
        std::ranges::reverse(polygon);
    }
    const float bottom = std::ranges::min(polygon, {}, [](Vec2 point) { return point.y; }).y - Depth;
    // The right corner goes first, to stay clockwise; StripOf counts on this order. The outline
    // (0, 2), (4, 1) with a Depth of 3 gains (4, -2) and (0, -2).
    polygon.insert(polygon.end(), {{polygon.back().x, bottom}, {polygon.front().x, bottom}});
    return polygon;
}

std::vector<ShapeSegment> BuildShapeGeometry(const ShapePlan& plan) {
    // Builder reads Shape at once, and HeightsInSlabs needs at least one cut, so neither may be
    // lacking.
    if (!plan.Shape || plan.Outline.size() < 2) {
        return {};
    }
    return Builder(plan).Build();
}

} // namespace bb
