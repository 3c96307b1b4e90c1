#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawBatch.h"
#include "engine/render/gl/Surface.h"

namespace bb {

class DrawList;

// The first batches of a frame that are drawn just as in the frame before are copied from a picture taken after them,
// rather than drawn again. Under a popup over a paused level that is most of the screen, and on a software rasteriser
// a frame costs the pixels it draws: the copy is one opaque screen, in place of several blended ones. A plain colour
// over the whole screen is folded into every batch beneath it (see Fold), so the copy takes on one that changes. The
// picture is taken only of what has stayed the same for a frame, and of enough of it to be worth its memory.
// Where the last frame is still shown, it also finds the few parts of the screen in which the frame differs from it.
class Backdrop {
public:
    // Less than this, in screens of pixels drawn, is not worth taking a picture of...
    static constexpr float WORTH_SCREENS = 1.5f;
    // ...unless it is at least this, and has stayed as it is for so many frames (a popup that has faded in over a
    // picture taken as it began to).
    static constexpr float WORTH_STEADY_SCREENS = 0.25f;
    static constexpr int STEADY_FRAMES = 8;

    // Compares the frame about to be drawn into the window with the last one, and says how many of its first batches
    // the kept picture shows: none, or all of those it was taken after. Notes when a picture is worth taking anew,
    // and, when the last frame is `stillShown` where this one is drawn, where the two differ.
    std::size_t Compare(const DrawList& list, Vec3 background, bool stillShown);
    // The picture is to be taken before the batch of this index, or after the last when it is their count.
    std::optional<std::size_t> TakeBefore() const { return _takeBefore; }
    // Set when the batches before it are to be drawn for the picture without the plain colour that lies over all of
    // them alike, which is this; the frame then puts it back over the picture.
    const std::optional<Fold>& Unfolded() const { return _unfolded; }
    // Copies what has been drawn so far, keeping it in the given form.
    void Take(int width, int height, GLenum format);
    void Bind() const { _picture->Bind(); }
    // Puts a part of the picture, as it was taken, in the same place of a framebuffer.
    void CopyTo(GLuint framebuffer, const Rect& part) const { _picture->CopyTo(framebuffer, part); }
    std::size_t Bytes() const { return _picture ? _picture->Bytes() : 0; }
    // Where this frame differs from the last, in a few rectangles of pixels, when the last frame is still shown and
    // that is less than this share of the screen: there alone the frame must be drawn. None when it is all to be.
    static constexpr float MOST_CHANGED_SHARE = 0.5f;
    static constexpr std::size_t MOST_CHANGED_PARTS = 8;
    const std::optional<std::vector<Rect>>& Changed() const { return _changed; }
    // The plain colours that have come over what the picture shows since it was taken, as a popup's dimmer or the
    // loading cover fades in: the copy darkens with them, as what it shows would.
    const Fold& PictureFold() const { return _pictureFold; }

private:
    // Drawn as in the last frame, but for the plain colours `since` folded in over it.
    bool SameAsLast(const DrawBatch& batch, std::size_t index, const DrawList& list, const Fold& since) const;
    void Remember(const DrawList& list, Vec3 background);
    std::optional<std::vector<Rect>> FindChanges(const DrawList& list, Vec3 background) const;
    // Whether the first batches and the background all lie under the same plain colours, and some.
    static bool SharedFold(const DrawList& list, std::size_t count);

    std::vector<DrawBatch> _lastBatches;
    std::vector<int> _lastRevisions;
    std::vector<ScreenVertex> _lastVertices;
    Vec3 _lastBackground{-1};
    Vec2 _lastSize{};
    // Made when first taken, and given up when it shows nothing.
    std::unique_ptr<Surface> _picture;
    // The batches that the picture shows, from the first.
    std::size_t _holds = 0;
    Fold _pictureFold;
    // How many first batches were the same as the frame before's, and for how many frames in a row that has been so.
    std::size_t _lastSame = 0;
    int _steadyFrames = 0;
    std::optional<std::size_t> _takeBefore;
    std::optional<Fold> _unfolded;
    std::optional<std::vector<Rect>> _changed;
};

} // namespace bb
