#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bb {

enum class CanvasMode { Screen, World };
// Which sides of the reference size a screen canvas keeps. Fit shows all of it, and more along one side.
enum class CanvasMatch { Fit, Width, Height };

// Draws the graphics beneath it. A screen canvas covers the screen, and the world positions of its objects are screen
// pixels; a world canvas is an ordinary rectangle in the world. One inside another only matters with OverrideSorting.
class Canvas final : public Renderer {
public:
    static void Describe(Type<Canvas>& type);
    // The first active canvas whose object has that name, or none.
    static Canvas* Find(std::string_view name);
    // The active canvases that draw, back to front.
    static std::vector<Canvas*> InDrawingOrder();
    static void FitAllToScreen();

    Canvas() { Layer = SortingLayer::UI; }

    // The outermost canvas above it, or itself.
    const Canvas& Root() const;
    bool SortsItself() const { return OverrideSorting || &Root() == this; }
    // From the world positions of its objects to screen pixels.
    Affine WorldToScreen() const;
    // The point of the object's own coordinates that shows at a screen pixel.
    Vec2 ScreenToLocal(const Object& object, Vec2 pixel) const;
    // Screen pixels to one unit of a screen canvas.
    float ScaleFactor() const;

    Rect Bounds() const override { return EVERYWHERE; }
    bool DrawsDescendants() const override { return true; }

    CanvasMode Mode = CanvasMode::Screen;
    Vec2 ReferenceSize{1280, 720};
    CanvasMatch Match = CanvasMatch::Fit;
    bool OverrideSorting = false;
    // What a world canvas is seen through; the main camera when absent.
    Ref<Camera> WorldCamera;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    void FitToScreen();
};

} // namespace bb
