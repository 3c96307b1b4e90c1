#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace bb {

// What applies to everything drawn next. Copy it to save it, and assign it back to restore it.
struct DrawState {
    // From the coordinates given to the list to screen pixels, y up.
    Affine Transform;
    // Multiplies every colour.
    Color Tint;
    // In screen pixels. Nothing shows outside it.
    Rect Clip;
    bool Additive = false;
    // A material that redraws the captured layers in place of the picture.
    const Material* Filter = nullptr;
    // For what is about to be shown: nothing is drawn, and the pictures are made ready as if hidden.
    bool LooksAhead = false;
};

// Opaque is a promise that the texture has no transparency there. It is much cheaper on large areas.
enum class Fill { Blended, Opaque };

// The triangles of one frame, back to front, gathered into as few draw calls as their overlaps allow. A plain colour
// over the whole screen (a dimmer, a fade) is no call of its own: it is folded into everything drawn before it, unless
// that has light added to it.
// SpriteDrawing.h and TextLayout draw sprites and text into it.
class DrawList {
public:
    // Empties the list and sets the state to plain pixels.
    void Reset(Vec2 sizeInPixels);

    void DrawQuad(const Texture& texture, const Rect& area, const Rect& uv, Color color, Fill fill = Fill::Blended);
    // The texture coordinates of the vertices are fractions of `region`.
    void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       Fill fill = Fill::Blended, const Rect& region = WHOLE_TEXTURE);
    // What has been drawn so far is what filter materials will redraw.
    void CaptureLayers() { _captured = _batchCount; }
    // Pictures of what a cover hides, and of what is about to be shown: not drawn, but made ready, so that they are
    // not all made in the frame that first shows them.
    std::span<const std::shared_ptr<const Texture>> Hidden() const { return _hidden; }
    std::span<const std::shared_ptr<const Texture>> Expected() const { return _expected; }
    // Adds a picture to those about to be shown, without drawing it.
    void Expect(const Texture& texture);

    // Narrows the clip to `area`, given in the current coordinates.
    void ClipTo(const Rect& area);
    // The clip in the current coordinates.
    Rect VisibleArea() const;
    // Screen pixels to one unit of the current coordinates.
    float PixelsPerUnit() const;

    Vec2 Size() const { return _size; }
    std::span<const ScreenVertex> Vertices() const { return _vertices; }
    std::span<const DrawBatch> Batches() const { return std::span(_batches).first(_batchCount); }
    std::optional<std::size_t> CapturedBatches() const { return _captured; }
    // What the full-screen colours folded into the list make of the background.
    const Fold& BackgroundFold() const { return _background; }

    DrawState State;

private:
    Pixel Pack(Color color) const;
    // Whether the quad is a plain colour over the whole screen, which it then folds into what lies beneath.
    bool Folds(const Texture& texture, const Rect& area, Color color);
    // Forgets every batch so far: nothing of it shows.
    void HideAll();
    // With no clip, the piece is whole inside its own.
    DrawBatch& BatchFor(const Texture& texture, const std::optional<Rect>& clip, bool opaque, const Rect& bounds);

    Vec2 _size{};
    std::vector<ScreenVertex> _vertices;
    // Batches beyond the count are kept for their memory.
    std::vector<DrawBatch> _batches;
    std::size_t _batchCount = 0;
    std::optional<std::size_t> _captured;
    Fold _background;
    // What was folded into the captured layers after they were captured.
    Fold _sinceCapture;
    // No piece joins a batch below this one: those have colours folded in that lie over them but not over later pieces.
    std::size_t _sealed = 0;
    // Something drawn may have been cut off at full brightness.
    bool _overflows = false;
    std::vector<std::shared_ptr<const Texture>> _hidden;
    std::vector<std::shared_ptr<const Texture>> _expected;
};

} // namespace bb
