/*
 * Moves the camera between the positions in _usedNodes, by request or by drag, and tells listeners
 * through two static events. A drag starts in OnPointerDown, pulls the camera in OnUpdate and may
 * step _currentNode on the way. OnPointerUp then starts ReturnToNode, which glides to whichever
 * node is current by that time. Animated moves end in FinishAnimation, which raises OnNodeChanged.
 * MoveCameraTo does not raise OnNodeChange itself, so its callers do.
 */
#include "screens/map/MapSwiper.h"

#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/Game/GameManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/LevelInfo.h"
#include "screens/UI/levelstart/ButtonPlayLevelNew.h"

namespace bb {
namespace {

constexpr double SECONDS_BETWEEN_STEPS = 1;

// Pins that are absent or have no level are passed over. The first matching page wins, and -1
// means none.
template <class Predicate>
int FirstPageWith(const std::vector<MapSwiper::Page>& pages, Predicate isWanted) {
    const auto playsWanted = [&](const ButtonPlayLevelNew* pin) { return pin && pin->Level && isWanted(*pin->Level); };
    const auto holdsWanted = [&](const MapSwiper::Page& page) { return std::ranges::any_of(page.Pins, playsWanted); };
    const auto found = std::ranges::find_if(pages, holdsWanted);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

} // namespace

void MapSwiper::Node::Describe(Type<Node>& type) {
    type.Field("Biome", &Node::Biome).Field("Position", &Node::Position);
}

void MapSwiper::Page::Describe(Type<Page>& type) {
    type.Field("_pins", &Page::Pins);
}

void MapSwiper::Describe(Type<MapSwiper>& type) {
    type.Field("GoToAtStart", &MapSwiper::GoToAtStart)
        .Field("_camera", &MapSwiper::_camera, Required)
        .Field("_autoReturnToNode", &MapSwiper::_autoReturnToNode)
        .Field("_animationDuration", &MapSwiper::_animationDuration)
        .Field("_maxDragDistance", &MapSwiper::_maxDragDistance)
        .Field("_changeNodeDistance", &MapSwiper::_changeNodeDistance)
        .Field("_movePercentage", &MapSwiper::_movePercentage)
        .Field("_lerpAmount", &MapSwiper::_lerpAmount)
        .Field("_nodes", &MapSwiper::_nodes)
        .Field("_pinsPerPages", &MapSwiper::_pinsPerPages)
        .Action("ScrollToPage", &MapSwiper::ScrollToPage)
        .Action("OnPointerDown", &MapSwiper::OnPointerDown)
        .Action("OnPointerUp", &MapSwiper::OnPointerUp);
}

BiomeInfo* MapSwiper::CurrentBiomeInfo(int nodeIndex) {
    const bool exists = Instance && nodeIndex >= 0 && nodeIndex < Instance->TotalNodeCount();
    return exists ? Instance->_nodes[nodeIndex].Biome.Get() : nullptr;
}

int MapSwiper::GetPageIndexFromLevelInfo(const LevelInfo* level) const {
    return FirstPageWith(_pinsPerPages, [level](const LevelInfo& other) { return &other == level; });
}

void MapSwiper::OnWake() {
    _cameraT = &_camera->GetObject();
    for (const Node& node : _nodes) {
        if (node.Position) {
            _usedNodes.push_back(node.Position);
        }
    }
    const std::string& lastPlayed = GameManager::Settings().LastPlayedLevelInfoID;
    const auto wasPlayedLast = [&](const LevelInfo& level) { return !lastPlayed.empty() && level.ID == lastPlayed; };
    // Without a match the result is -1, which becomes the first page.
    _goToPageIndexAtStart = std::max(0, FirstPageWith(_pinsPerPages, wasPlayedLast));
}

void MapSwiper::OnFirstFrame() {
    if (GoToAtStart) {
        MoveCameraTo(_goToPageIndexAtStart, false, false);
    }
    // With GoToAtStart off and no move made yet, no node is current and neither call raises
    // anything.
    InvokeOnNodeChange();
    InvokeOnNodeChanged();
}

void MapSwiper::OnDisable() {
    // Another swiper may have been enabled in the meantime, and its claim must stand.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
    FinishAnimation();
}

void MapSwiper::MoveCameraTo(int index, bool animate, bool force, float duration) {
    index = index < 0 || index >= UsedNodeCount() ? 0 : index;
    // ReturnToNode has to force its move, because the node it goes to is already the current one.
    if (_usedNodes.empty() || (!force && index == _currentNode)) {
        return;
    }
    _currentNode = index;
    // Ends the drag, or OnUpdate would pull the camera again after the move. A later OnPointerUp
    // then does nothing.
    _dragging = false;
    // The end of an earlier move would stop this one halfway.
    Tweens::Kill(_cameraT);
    _isAnimating = animate;
    const Vec2 goal = _usedNodes[index]->Position();
    if (animate) {
        Tweens::Move(_cameraT, goal, duration < 0 ? _animationDuration : duration)
            .OnComplete(this, &MapSwiper::FinishAnimation);
    } else {
        _cameraT->SetPosition(goal);
        InvokeOnNodeChanged();
    }
}

void MapSwiper::MoveToNode(int index) {
    _lastChangeTime = Time::Now();
    MoveCameraTo(index < 0 ? _currentNode : index, true, false);
    // If the index was already current and no move is running, nothing has begun and nothing is
    // announced.
    if (_isAnimating) {
        InvokeOnNodeChange();
    }
}

void MapSwiper::InvokeOnNodeChange() const {
    if (Object* position = CurrentPosition()) {
        OnNodeChange(_currentNode, *position);
    }
}

void MapSwiper::InvokeOnNodeChanged() const {
    if (Object* position = CurrentPosition()) {
        OnNodeChanged(_currentNode, *position);
    }
}

void MapSwiper::OnPointerDown() {
    if (!_dragging) {
        _dragging = true;
        _dragStart = Input::PointerPosition();
    }
}

void MapSwiper::OnPointerUp() {
    if (_dragging) {
        _dragging = false;
        Start(ReturnToNode());
    }
}

void MapSwiper::OnUpdate() {
    if (!_dragging) {
        return;
    }
    _dragDistance = Input::PointerPosition() - _dragStart;
    if (!_isAnimating && CurrentPosition()) {
        _desiredOffset = DragTarget();
        _cameraT->SetPosition(Lerp(_cameraT->Position(), _desiredOffset, _lerpAmount));
    }
}

Object* MapSwiper::CurrentPosition() const {
    return _currentNode < 0 ? nullptr : _usedNodes[_currentNode].Get();
}

// With the default values, a pull of 50 pixels to the left is 5 units. That is 4 more than
// _maxDragDistance, so the target is moved back by 4 and the camera leans 1 unit to the right of
// the node. At 120 pixels the pull is 12, beyond _changeNodeDistance, and the node may step.
Vec2 MapSwiper::DragTarget() {
    const Vec2 pull = _dragDistance * _movePercentage;
    const Vec2 target = CurrentPosition()->Position() - pull;
    const float distance = glm::length(pull);
    if (distance > _changeNodeDistance) {
        // Leftward shows what lies to the right.
        _dragDistance.x < 0 ? NextNode() : PreviousNode();
    }
    // CurrentPosition is read again here, since a step may just have changed it. The camera then
    // heads for the new node.
    return MoveTowards(target, CurrentPosition()->Position(), std::max(0.0f, distance - _maxDragDistance));
}

// The camera is left to follow the drag; the new node is announced after the release.
void MapSwiper::StepNode(int direction) {
    const int next = _currentNode + direction;
    // Stops at both ends without wrapping round. The time limit keeps one long drag from running
    // through several nodes in successive frames.
    if (next >= 0 && next < UsedNodeCount() && Time::Now() >= _lastChangeTime + SECONDS_BETWEEN_STEPS) {
        _currentNode = next;
        // The index is already current, so this sets _lastChangeTime and starts no move.
        MoveToNode(next);
    }
}

Routine MapSwiper::ReturnToNode() {
    co_await Seconds(_autoReturnToNode);
    MoveCameraTo(_currentNode, true, true);
    // Comes after a drag that stayed on its node too. Listeners get the same pair of events either
    // way.
    InvokeOnNodeChange();
}

void MapSwiper::FinishAnimation() {
    _isAnimating = false;
    // OnDisable can get here in the middle of a move, and the tween must not go on moving the
    // camera.
    Tweens::Kill(_cameraT);
    InvokeOnNodeChanged();
}

} // namespace bb
