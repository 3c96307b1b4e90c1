/*
 * Turns a sprite and an area into quads on a draw list: stretched, in nine slices or in tiles.
 * Stretching leaves out empty parts, and both it and slicing use the picture's coverage to draw
 * opaque parts unblended where they are large enough on the screen. Only stretched sprites are
 * looked up on the shared scrap page; coverage is held in fractions of the picture, so the same
 * split fits the page and the picture's own texture.
 */
#include "engine/render/SpriteDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/ScrapSheet.h"
#include "engine/render/Sprite.h"

namespace bb {
namespace {

// Areas on the screen, in pixels, from which it pays to follow the paint strip by strip, and to spend a draw call
// on the opaque band.
constexpr float STRIPS_FROM = 200 * 200;
constexpr float OPAQUE_FROM = 256 * 256;
// A slice of a framed panel is a quad of its own already, so a smaller one pays.
constexpr float OPAQUE_SLICE_FROM = 128 * 128;
constexpr float MAX_TILES = 16384;

// The part is in fractions of the whole: from 10 to 30, a part from 0.25 to 0.5 gives 15 to 20.
// Sizes keep their sign, so a mirrored whole from 30 to 10 gives 25 to 20.
Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.Min + whole.Size() * part.Min, whole.Min + whole.Size() * part.Max};
}

float AreaOf(const Rect& rect) {
    return std::abs(rect.Size().x * rect.Size().y);
}

std::optional<Rect> FindScrap(const DrawList& list, const Sprite& sprite, const Rect& area) {
    // A scrap stands for a whole picture, so a cut-out, or a repeating sprite with its inset
    // coordinates, keeps its own texture.
    if (sprite.Uv() != WHOLE_TEXTURE) {
        return std::nullopt;
    }
    const Affine& transform = list.State.Transform;
    // The lengths of the transform's axes give pixels to the unit even when the sprite is turned.
    const Vec2 pixels = glm::abs(area.Size()) * Vec2{glm::length(transform.X), glm::length(transform.Y)};
    const Vec2 scale = pixels / sprite.GetTexture()->Size();
    // The more shrunken axis picks the copy: 128 x 128 texels shown at 32 x 64 pixels give 0.25
    // and 0.5, and 0.25 is asked for. NoteShownSize passes on the larger, so that neither axis
    // runs short of pixels.
    return ScrapSheet::Shared().Find(sprite.GetTexture(), std::min(scale.x, scale.y));
}

} // namespace

void NoteShownSize(const DrawList& list, const Sprite& sprite, const Rect& area) {
    const Affine& transform = list.State.Transform;
    const Vec2 pixels = glm::abs(area.Size()) * Vec2{glm::length(transform.X), glm::length(transform.Y)};
    const Vec2 scale = pixels / sprite.TextureRect().Size();
    sprite.GetTexture()->ShownAt(std::max(scale.x, scale.y));
}

void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& area, Color color) {
    const Rect onScreen = list.State.Transform.Bounds(area);
    // Leaving here, before the paint is asked for, keeps a sprite that is out of view or fully
    // transparent from having its picture decoded by this call.
    if (!onScreen.Overlaps(list.State.Clip) || color.A * list.State.Tint.A <= 0) {
        return;
    }
    // Must come before the scrap lookup and Paint, as both can decode the picture.
    NoteShownSize(list, sprite, area);
    const std::optional<Rect> scrap = FindScrap(list, sprite, area);
    const Texture& texture = scrap ? ScrapSheet::Shared().Page() : *sprite.GetTexture();
    const Coverage& paint = sprite.Paint();
    const Rect uv = scrap.value_or(sprite.Uv());
    const auto draw = [&](const Rect& part, Fill fill) {
        // Coverage may hold empty rectangles, such as Solid when nothing is solid; they make no
        // quad.
        if (AreaOf(part) > 0) {
            list.DrawQuad(texture, PartOf(area, part), PartOf(uv, part), color, fill);
        }
    };
    // The strips of a turned picture would not meet exactly.
    const bool upright = list.State.Transform.X.y == 0;
    // At 150 x 200 pixels a sprite goes out as one blended quad over its painted bounds; at 200 x
    // 200 it is split, if upright.
    if (!upright || AreaOf(onScreen) < STRIPS_FROM) {
        draw(paint.Painted, Fill::Blended);
        return;
    }
    // The band is measured by its share of the screen area: a sprite of 512 x 256 pixels with a
    // solid half just reaches the 65536 needed.
    draw(paint.Solid, AreaOf(onScreen) * AreaOf(paint.Solid) >= OPAQUE_FROM ? Fill::Opaque : Fill::Blended);
    // Before the blended strips, so that they can join the band's call.
    for (const Rect& strip : paint.Opaque) {
        draw(strip, Fill::Opaque);
    }
    for (const Rect& strip : paint.Blended) {
        draw(strip, Fill::Blended);
    }
}

void DrawSliced(DrawList& list, const Sprite& sprite, const Rect& area, float scale, Color color) {
    if (!sprite.HasBorder()) {
        DrawSprite(list, sprite, area, color);
        return;
    }
    const SpriteBorder border = sprite.Border();
    const Vec2 low{border.Left, border.Bottom};
    const Vec2 high{border.Right, border.Top};
    // Borders of 30 on the left and 30 on the right at scale 1 need 60; an area 40 wide lowers the
    // factor to two thirds, which leaves 20 for each and nothing for the middle column.
    const Vec2 both = low + high;
    // One factor for both axes keeps round corners round.
    const float fitted =
        std::min({scale, both.x > 0 ? area.Size().x / both.x : scale, both.y > 0 ? area.Size().y / both.y : scale});
    const Rect uv = sprite.Uv();
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    // The same four grid lines in three measures: the area's units, texture coordinates and
    // fractions of the picture. A left border of 20 on a picture 100 wide lies at fraction 0.2.
    const std::array places{area.Min, area.Min + low * fitted, area.Max - high * fitted, area.Max};
    const std::array uvs{uv.Min, uv.Min + low * uvPerUnit, uv.Max - high * uvPerUnit, uv.Max};
    const std::array fractions{Vec2(0), low / sprite.Size(), Vec2(1) - high / sprite.Size(), Vec2(1)};
    const Rect& core = sprite.Paint().Core;
    // The middle first: the opaque parts of the frame can then join its call.
    for (const std::size_t index : {4, 0, 1, 2, 3, 5, 6, 7, 8}) {
        // Index 4 is row 1, column 1, the middle; rows count from the bottom, where the grid lines
        // start.
        const std::size_t row = index / 3;
        const std::size_t column = index % 3;
        const Rect cell{{places[column].x, places[row].y}, {places[column + 1].x, places[row + 1].y}};
        const Rect cellUv{{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}};
        const Rect share{{fractions[column].x, fractions[row].y}, {fractions[column + 1].x, fractions[row + 1].y}};
        // A side without a border makes cells of no width, which must be dropped before anything
        // is divided by the share's size. The negated test drops NaN too.
        if (!(cell.Size().x > 0 && cell.Size().y > 0 && share.Size().x > 0 && share.Size().y > 0)) {
            continue;
        }
        const auto draw = [&](const Rect& part, Fill fill) {
            // From fractions of the picture to fractions of this cell, which then cut its place
            // and its texture area alike. In a cell from 0.2 to 0.8, a part from 0.35 to 0.65
            // becomes 0.25 to 0.75.
            const Rect within{(part.Min - share.Min) / share.Size(), (part.Max - share.Min) / share.Size()};
            if (within.Size().x > 0 && within.Size().y > 0) {
                list.DrawQuad(*sprite.GetTexture(), PartOf(cell, within), PartOf(cellUv, within), color, fill);
            }
        };
        // The part of the cell that lies in the opaque core is drawn unblended, the rest round it blended.
        const Rect solid = share.Intersection(core);
        // AreaOf drops signs, so an empty or inverted overlap has to be ruled out by its sides
        // first.
        const bool pays = solid.Size().x > 0 && solid.Size().y > 0 &&
                          AreaOf(list.State.Transform.Bounds(PartOf(cell, {(solid.Min - share.Min) / share.Size(),
                                                                           (solid.Max - share.Min) / share.Size()}))) >=
                              OPAQUE_SLICE_FROM;
        if (!pays) {
            draw(share, Fill::Blended);
            continue;
        }
        // Five pieces fill the cell without overlapping, as an overlap would blend twice: the
        // core, full-width strips below and above it, and side pieces only as high as the core.
        // Where the core touches the cell's edge, the piece is empty and is skipped.
        draw(solid, Fill::Opaque);
        draw({share.Min, {share.Max.x, solid.Min.y}}, Fill::Blended);
        draw({{share.Min.x, solid.Max.y}, share.Max}, Fill::Blended);
        draw({{share.Min.x, solid.Min.y}, {solid.Min.x, solid.Max.y}}, Fill::Blended);
        draw({{solid.Max.x, solid.Min.y}, {share.Max.x, solid.Max.y}}, Fill::Blended);
    }
}

void DrawTiled(DrawList& list, const Sprite& sprite, const Rect& area, Vec2 tileSize, Color color) {
    if (tileSize.x <= 0 || tileSize.y <= 0) {
        return;
    }
    const Rect visible = list.VisibleArea();
    const Vec2 tiles = area.Size() / tileSize;
    const Vec2 from = (visible.Min - area.Min) / tileSize;
    const Vec2 to = (visible.Max - area.Min) / tileSize;
    // Only tiles in view are visited. With tiles 10 wide and a view from 25 to 58 past the area's
    // corner, the first is 2 and the count 6 - 2 = 4, unless the area ends sooner.
    const Vec2 first{std::floor(std::max(from.x, 0.0f)), std::floor(std::max(from.y, 0.0f))};
    const Vec2 count{std::ceil(std::min(to.x, tiles.x)) - first.x, std::ceil(std::min(to.y, tiles.y)) - first.y};
    // An area out of view gives a count of zero or less. Beyond the limit nothing is drawn, not
    // even a part.
    if (!(count.x > 0 && count.y > 0 && count.x * count.y <= MAX_TILES)) {
        return;
    }
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            const Vec2 index = first + Vec2{static_cast<float>(column), static_cast<float>(row)};
            // In an area 2.5 tiles wide the tile at index 2 gets a share of 0.5: half the width
            // and half the texture, so it is cut and not squeezed.
            const Vec2 share{std::min(1.0f, tiles.x - index.x), std::min(1.0f, tiles.y - index.y)};
            list.DrawQuad(*sprite.GetTexture(), {area.Min + index * tileSize, area.Min + (index + share) * tileSize},
                          PartOf(sprite.Uv(), {{0, 0}, share}), color);
        }
    }
}

} // namespace bb
