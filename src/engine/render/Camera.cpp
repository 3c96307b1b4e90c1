/*
 * Converts between world units and screen pixels, and picks the main camera from the enabled ones.
 * Each conversion takes a new view of the object's pose and the screen size, so its result holds
 * for the moment of the call. PixelsToWorld and WorldToPixels are inverses and must change
 * together.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/device/Screen.h"

namespace bb {
namespace {

constexpr float SMALLEST_SIZE = 0.01f;

std::vector<Ref<Camera>> enabledCameras;

Affine PixelsToWorld(const CameraView& view) {
    // The view is 2 * Size units high: a size of 7.5 on 600 pixels gives 15 / 600 = 0.025 units a
    // pixel. The lower limit keeps a zero or negative size from collapsing or mirroring the view.
    const float unitsPerPixel = 2 * std::max(view.Size, SMALLEST_SIZE) / view.Pixels.y;
    Affine transform = Affine::From(view.Centre, view.Rotation, Vec2(unitsPerPixel));
    // Moves the origin so that the middle pixel falls on the view's centre.
    transform.Origin -= transform.Direction(view.Pixels / 2.0f);
    return transform;
}

} // namespace

Affine CameraView::WorldToPixels() const {
    const float pixelsPerUnit = Pixels.y / (2 * std::max(Size, SMALLEST_SIZE));
    Affine transform = Affine::From(Pixels / 2.0f, -Rotation, Vec2(pixelsPerUnit));
    transform.Origin -= transform.Direction(Centre);
    return transform;
}

Rect CameraView::Bounds() const {
    return PixelsToWorld(*this).Bounds({{0, 0}, Pixels});
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("Size", &Camera::_size).Field("Background", &Camera::Background).Field("Priority", &Camera::Priority);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : enabledCameras) {
        // The list is in order of enabling, so the >= lets the later camera win a tie.
        if (camera && (!main || camera->Priority >= main->Priority)) {
            main = camera;
        }
    }
    return main;
}

CameraView Camera::MainView() {
    const Camera* main = Main();
    return main ? main->View() : CameraView{.Pixels = Screen::Size()};
}

CameraView Camera::View() const {
    return {GetObject().Position(), GetObject().Rotation(), _size, Screen::Size(), Background};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return View().WorldToPixels().Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return PixelsToWorld(View()).Point(pixel);
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return WorldToScreen(point) / Screen::Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return ScreenToWorld(point * Screen::Size());
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, Ref(this));
}

} // namespace bb
