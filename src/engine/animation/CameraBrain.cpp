/*
 * Moves and sizes the main camera once a frame to match the active virtual camera; without a main
 * camera, an enabled brain on it and an active virtual camera, the camera stays as it was.
 */
#include "engine/animation/CameraBrain.h"

#include "engine/core/FrameLoop.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace bb {

void CameraBrain::Install() {
    FrameLoop::Add(Phase::Camera, "Drive the camera", &DriveMainCamera);
}

void CameraBrain::DriveMainCamera() {
    Camera* camera = Camera::Main();
    const CameraBrain* brain = camera ? camera->Get<CameraBrain>() : nullptr;
    VirtualCamera* active = brain && brain->IsEnabled() ? brain->ActiveVirtualCamera() : nullptr;
    if (!active) {
        return;
    }
    const Vec2 screen = Screen::Size();
    // The height is held to at least 1, so a screen of height 0 cannot cause a division by zero.
    const CameraShot shot = active->Advance(Time::Delta(), screen.x / std::max(screen.y, 1.0f));
    camera->GetObject().SetPosition(shot.Centre);
    camera->SetSize(shot.Size);
}

} // namespace bb
