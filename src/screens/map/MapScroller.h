#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Camera;
class ScrollRect;

// For a map that is one long strip: moves the camera with a scroll view.
class MapScroller final : public Component {
public:
    static void Describe(Type<MapScroller>& type);

    // The player cannot scroll until it has arrived.
    void ScrollTo(Vec2 position, bool instant);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override { ScrollComplete(); }
    void ScrollComplete();

    Ref<ScrollRect> _scroll;
    Ref<Object> _startNode;
    Ref<Object> _endNode;
    // Nothing left of it is ever shown.
    Ref<Object> _startHardLimit;
    Ref<Camera> _camera;
    // Half the view's width, and the lowest camera x.
    float _limitDelta = 0;
    float _limitPosition = 0;
};

} // namespace bb
