#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/gl/Backdrop.h"
#include "engine/render/gl/DrawingStates.h"
#include "engine/render/gl/FrameSurface.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

namespace bb {

class DrawList;

// Turns draw lists into pixels. Needs a current GL context from its construction to its end.
class Painter {
public:
    Painter();
    // Paints into the window; what the list hides or expects is made ready a little in each frame.
    void Paint(const DrawList& list, Color background);
    // Paints out of sight and returns the result; what the list hides or expects is made ready at once.
    Bitmap PaintToBitmap(const DrawList& list, Color background);
    std::size_t StoredTextures() const { return _textures.Count(); }
    std::size_t DrawingStatesLeft() const { return _states.Left(); }
    std::size_t StoredBytes(const Texture& texture) const { return _textures.Bytes(texture); }
    // Of the pictures that the last frame in the window hid or expected, how many are not yet ready to be shown: a
    // frame makes only so much of them ready.
    std::size_t UnreadyHidden() const { return _unreadyHidden; }
    // Of the last frame painted, how many batches were copied from the frame before rather than drawn.
    std::size_t KeptBatches() const { return _kept; }
    // Of the last frame painted into the window, the share of the screen that was drawn: the frame is drawn only
    // where it differs from the one before, while that is still shown.
    float DrawnShare() const { return _drawnShare; }

private:
    void Paint(const DrawList& list, Color background, bool inSlices);
    // The vertices with their texture coordinates moved to where the pictures lie on the device.
    std::span<const ScreenVertex> PlaceOnSurfaces(const DrawList& list);
    // Drawn within `clip` alone, from one mipmap level if it is given, and without the colours folded into it for
    // a picture that is to be taken without them.
    void Prepare(const DrawBatch& batch, Vec2 size, const Rect& clip, std::optional<int> level,
                 bool withoutFold = false);
    // The background, or the kept picture, within a part of the frame.
    void DrawBeneath(std::size_t kept, std::size_t keptIndex, Vec3 clear, Vec2 size, const Rect& part);
    // The batches after the kept ones, taking the pictures that are asked for. `quadIndex` is where the quad over
    // the screen lies in the indices, if there is one.
    void DrawWhole(const DrawList& list, std::size_t kept, std::optional<std::size_t> take, std::size_t quadIndex);
    // The kept picture within a part of the frame, through a quad over the screen, with the colours that have come
    // over it since it was taken.
    void CopyPicture(std::size_t quadIndex, Vec2 size, const Rect& part);
    // In the form of the target drawn to: a window need not have an alpha channel to copy from.
    void CaptureLayers(int width, int height, GLenum format);

    // All are linked at once, so that the shader compiler can be let go of for good (see Program::ReleaseCompiler).
    Program _picture{Program::Kind::Picture};
    Program _folded{Program::Kind::FoldedPicture};
    Program _foldedSolid{Program::Kind::FoldedSolidPicture};
    Program _greyscale{Program::Kind::Greyscale};
    Program _copy{Program::Kind::Copy};
    DrawingStates _states{{_picture, _folded, _foldedSolid, _greyscale, _copy}};
    Geometry _geometry;
    TextureStore _textures{_picture, _geometry};
    std::unique_ptr<Surface> _captured;
    Backdrop _backdrop;
    FrameSurface _frame;
    // Whether the frame being painted goes onto the frame surface, and whether it is drawn with its rows from the top.
    bool _onFrameSurface = false;
    bool _upsideDown = false;
    // Whether the last frame painted in the window is still on the frame surface.
    bool _presented = false;
    float _drawnShare = 1;
    // Seconds from the last frame's pictures being ready to its being shown, in the window.
    double _lastDrawing = 0;
    std::unique_ptr<Surface> _offscreen;
    std::vector<std::uint32_t> _indices;
    std::vector<ScreenVertex> _placed;
    std::vector<bool> _moved;
    // Of each batch of the frame, the one mipmap level it reads, where that is sure.
    std::vector<std::optional<int>> _levels;
    std::size_t _unreadyHidden = 0;
    std::size_t _kept = 0;
    std::uint64_t _framesInWindow = 0;
};

} // namespace bb
