#include "engine/animation/CameraFraming.h"

namespace bb {
namespace {

// Catching up means closing all but a hundredth of the gap: this is ln(100).
constexpr float DECAY = 4.605f;

// Exact for a point that moved evenly during the frame, so the lag is the same at any frame rate.
float NextLag(float lag, float moved, float damping, float seconds, float zone) {
    if (damping <= 0) {
        return 0;
    }
    const float rate = DECAY * seconds / damping;
    const float next = rate > 0 ? lag * std::exp(-rate) - moved * std::expm1(-rate) / rate : lag + moved;
    const float limit = std::max(zone, 0.0f) / 2;
    return Clamp(next, -limit, limit);
}

} // namespace

void CameraFraming::Describe(Type<CameraFraming>& type) {
    type.Field("TrackedObjectOffset", &CameraFraming::TrackedObjectOffset)
        .Field("ScreenX", &CameraFraming::ScreenX)
        .Field("ScreenY", &CameraFraming::ScreenY)
        .Field("CameraDistance", &CameraFraming::CameraDistance)
        .Field("XDamping", &CameraFraming::XDamping)
        .Field("YDamping", &CameraFraming::YDamping)
        .Field("SoftZoneWidth", &CameraFraming::SoftZoneWidth)
        .Field("SoftZoneHeight", &CameraFraming::SoftZoneHeight);
}

Vec2 CameraFraming::Track(Object& target, Vec2 viewSize, float seconds) {
    const Vec2 point = target.Position() + Vec2(TrackedObjectOffset);
    if (_target) {
        const Vec2 moved = point - _point;
        _lag = {NextLag(_lag.x, moved.x, XDamping, seconds, SoftZoneWidth * viewSize.x),
                NextLag(_lag.y, moved.y, YDamping, seconds, SoftZoneHeight * viewSize.y)};
    } else {
        _lag = {};
    }
    _target = &target;
    _point = point;
    return point - _lag + (Vec2(0.5f) - Vec2(ScreenX, ScreenY)) * viewSize;
}

} // namespace bb
