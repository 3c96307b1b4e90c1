#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"

namespace bb {

class Texture;
class Tracked;

// Draws all enabled renderers. Nothing touches the graphics device, or decodes a picture, until one of these is called.
class Rendering {
public:
    // Draws the main camera's view into the window, whose context must be current.
    static void DrawFrame();
    // Draws a view out of sight. Answers nothing when there is no graphics device to be had.
    static std::optional<Bitmap> Capture(const CameraView& view = Camera::MainView());
    // Writes the main camera's view as a PNG file.
    [[nodiscard]] static bool SaveScreenshot(const std::string& path);
    // Of the last view that was drawn.
    static int DrawCalls();
    // Of the main camera's view as it is now, without drawing it.
    static int CountDrawCalls();
    // Of the last frame drawn into the window: the draw calls that were not made, as what they drew was the same as in
    // the frame before, and was copied from it.
    static int KeptDrawCalls();
    // Of the last frame drawn into the window, the share of the screen that was drawn: the frame is drawn only where
    // it differs from the one before.
    static float DrawnShare();
    static int StoredTextures();
    // What a texture takes on the graphics device: nothing when it is not there.
    static std::size_t StoredBytes(const Texture& texture);
    // Of the combinations of drawing states that the rasteriser builds code for, how many frames in the window have
    // still to draw (see DrawingStates).
    static std::size_t DrawingStatesLeft();
    // Whether the frames are being drawn into the window, and how many have been.
    static bool DrawsIntoWindow();
    static std::uint64_t FramesDrawn();
    // Whether the last frame drawn into the window hid pictures that are not yet ready to be shown: they are made
    // ready over a few frames, and a cover waits for them before it lifts.
    static bool MakingReady();
    // Has a picture that is not shown yet made ready over the next frames drawn into the window, as though it were
    // about to be, and kept ready for as long as the holder lives: for what is sure to appear later, so that it is not
    // made whole in the frame that first shows it.
    static void Expect(const std::shared_ptr<const Texture>& picture, const Tracked& holder);
    // Frees all that lives on the graphics device. Call it before the context ends.
    static void ReleaseDevice();

    // The layers up to and including this one are copied for the greyscale shader to redraw; none switches that off.
    static void SetCapturedLayers(std::optional<SortingLayer> upTo);
    static std::optional<SortingLayer> CapturedLayers();
};

} // namespace bb
