/*
 * Maps a scroll view's horizontal position, 0 to 1, onto the stretch between two nodes and puts
 * the camera there in each frame. ScrollTo runs the same mapping backwards, and keeps the scroll
 * view disabled until ScrollComplete enables it again.
 */
#include "screens/map/MapScroller.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

namespace bb {
namespace {

constexpr float SCROLL_SECONDS = 0.3f;

} // namespace

void MapScroller::Describe(Type<MapScroller>& type) {
    type.Field("_scroll", &MapScroller::_scroll, Required)
        .Field("_startNode", &MapScroller::_startNode, Required)
        .Field("_endNode", &MapScroller::_endNode, Required)
        .Field("_startHardLimit", &MapScroller::_startHardLimit, Required)
        .Field("_camera", &MapScroller::_camera, Required);
}

void MapScroller::OnFirstFrame() {
    // The camera's position is the middle of its view. With the limit at x = -10 and a view 16
    // wide, the camera stops at -2.
    _limitDelta = _camera->ViewBounds().Width() / 2;
    _limitPosition = _startHardLimit->Position().x + _limitDelta;
}

void MapScroller::OnUpdate() {
    const float scrolled = Lerp(_startNode->Position().x, _endNode->Position().x, _scroll->NormalizedPosition().x);
    _camera->GetObject().SetPosition({std::max(_limitPosition, scrolled), 0});
}

void MapScroller::ScrollTo(Vec2 position, bool instant) {
    _scroll->SetEnabled(false);
    Tweens::Kill(_scroll);
    const float target = InverseLerp(_startNode->Position().x, _endNode->Position().x, position.x);
    if (instant) {
        _scroll->SetNormalizedPosition(Axis::X, target);
        ScrollComplete();
    } else {
        TweenHorizontalPosition(_scroll, target, SCROLL_SECONDS).OnComplete(this, &MapScroller::ScrollComplete);
    }
}

// Also runs from OnDisable, so that a scroll cut short does not leave the scroll view disabled.
void MapScroller::ScrollComplete() {
    if (_scroll) {
        Tweens::Kill(_scroll);
        _scroll->SetEnabled(true);
    }
}

} // namespace bb
