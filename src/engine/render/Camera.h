#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace bb {

// A rectangle of the world as it is shown on a surface of some size. Pixels count from the lower left corner.
struct CameraView {
    static constexpr float DEFAULT_SIZE = 7.5f;

    Affine WorldToPixels() const;
    // The box around all that is in view.
    Rect Bounds() const;

    Vec2 Centre{};
    float Rotation = 0;
    // Half the height of the view, in world units.
    float Size = DEFAULT_SIZE;
    Vec2 Pixels{1, 1};
    Color Background = Color::Black();
};

// Shows the world around its object, without perspective.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);
    // The camera that is drawn: of the enabled ones with the highest priority, the last to be enabled. May be none.
    static Camera* Main();
    // What the main camera sees; without one, the world around the origin.
    static CameraView MainView();

    // Half the height of the view, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    CameraView View() const;
    Rect ViewBounds() const { return View().Bounds(); }

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    // The viewport runs from (0, 0) at the lower left to (1, 1).
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;

    Color Background = Color::Black();
    int Priority = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _size = CameraView::DEFAULT_SIZE;
};

} // namespace bb
