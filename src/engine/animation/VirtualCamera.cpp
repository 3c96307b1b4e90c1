/*
 * Chooses the camera to show from a list that OnEnable and OnDisable keep in order of enabling,
 * and works out its shot for the frame. The shot begins at the object's position, is moved by the
 * framing if there is a target, and gets the noise last.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/animation/CameraFraming.h"
#include "engine/animation/CameraNoise.h"

namespace bb {
namespace {

constexpr float NEAREST_DISTANCE = 0.5f;
constexpr float NARROWEST_ANGLE = 1;
constexpr float WIDEST_ANGLE = 170;

std::vector<Ref<VirtualCamera>> enabledCameras;

} // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.WakeOrder(ENGINE_ORDER)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("FieldOfView", &VirtualCamera::FieldOfView)
        .Field("Priority", &VirtualCamera::Priority);
}

VirtualCamera* VirtualCamera::Active() {
    VirtualCamera* active = nullptr;
    for (VirtualCamera* camera : enabledCameras) {
        if (camera && (!active || camera->Priority >= active->Priority)) {
            active = camera;
        }
    }
    return active;
}

CameraShot VirtualCamera::Advance(float seconds, float aspect) {
    CameraFraming* framing = Get<CameraFraming>();
    CameraShot shot{Position(), SizeAt(framing ? framing->Depth() : DEFAULT_DISTANCE)};
    Object* target = Follow ? Follow : LookAt;
    if (framing && target) {
        // Size is half the height, so a size of 5 at an aspect of 1.5 gives Track a view of 15 by
        // 10.
        shot.Centre = framing->Track(*target, Vec2(aspect, 1) * (2 * shot.Size), seconds);
        // Stored before the noise is added, so that the shake does not build up in the object's
        // position.
        GetObject().SetPosition(shot.Centre);
    }
    if (CameraNoise* noise = Get<CameraNoise>()) {
        shot.Centre += noise->Advance(seconds);
    }
    return shot;
}

float VirtualCamera::SizeAt(float distance) const {
    // At 60 degrees and a distance of 13 this is 13 times the tangent of 30 degrees, about 7.5.
    return std::max(distance, NEAREST_DISTANCE) *
           std::tan(Radians(Clamp(FieldOfView, NARROWEST_ANGLE, WIDEST_ANGLE)) / 2);
}

void VirtualCamera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(enabledCameras, Ref(this));
}

} // namespace bb
