#pragma once

#include "engine/animation/CameraBrain.h"
#include "engine/animation/Tween.h"

namespace bb {

class ActorController;

// Widens the view while the character runs at full speed-up.
class CameraZoomBySpeedUp final : public Component {
public:
    static void Describe(Type<CameraZoomBySpeedUp>& type);

private:
    void OnFirstFrame() override;
    void OnActorPlaced(ActorController& controller);
    void OnActorUnplaced();
    void ZoomTo(float fieldOfView);

    Ref<CameraBrain> _brain;
    // Fields of view, in degrees.
    float _zoomIn = 100;
    float _zoomOut = 200;
    Ref<VirtualCamera> _virtualCamera;
    Ref<ActorController> _controller;
    Tween _tween;
};

} // namespace bb
