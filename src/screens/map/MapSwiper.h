#pragma once

#include "engine/scene/Component.h"

namespace bb {

class BiomeInfo;
class ButtonPlayLevelNew;
class Camera;
class LevelInfo;

// Pages the map: keeps the camera on one node at a time, and lets a drag change the node. Page i belongs to node i.
class MapSwiper final : public Component {
public:
    struct Node {
        static void Describe(Type<Node>& type);

        Ref<BiomeInfo> Biome;
        Ref<Object> Position;
    };

    struct Page {
        static void Describe(Type<Page>& type);

        std::vector<Ref<ButtonPlayLevelNew>> Pins;
    };

    // For MoveCameraTo: the designed duration.
    static constexpr float DEFAULT_DURATION = -1;

    static void Describe(Type<MapSwiper>& type);

    // A move to the node has begun, and has ended. Both are also raised at the start.
    static inline Event<int, Object&> OnNodeChange;
    static inline Event<int, Object&> OnNodeChanged;
    // The one that is enabled.
    static inline Ref<MapSwiper> Instance;

    static BiomeInfo* CurrentBiomeInfo(int nodeIndex);

    // -1 before any node is current.
    int CurrentNode() const { return _currentNode; }
    int TotalNodeCount() const { return static_cast<int>(_nodes.size()); }
    int UsedNodeCount() const { return static_cast<int>(_usedNodes.size()); }
    // The page of the level that was played last.
    int GoToPageIndexAtStart() const { return _goToPageIndexAtStart; }
    // -1 when no page has it.
    int GetPageIndexFromLevelInfo(const LevelInfo* level) const;

    // An index out of range counts as 0. Unless forced, the current node is left alone.
    void MoveCameraTo(int index, bool animate, bool force, float duration = DEFAULT_DURATION);
    // A negative index stands for the current node.
    void MoveToNode(int index);
    void ScrollToPage(int index) { MoveToNode(index); }

    void InvokeOnNodeChange() const;
    void InvokeOnNodeChanged() const;

    void OnPointerDown();
    void OnPointerUp();

    bool GoToAtStart = true;

private:
    void OnWake() override;
    void OnEnable() override { Instance = this; }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    Object* CurrentPosition() const;
    Vec2 DragTarget();
    void NextNode() { StepNode(1); }
    void PreviousNode() { StepNode(-1); }
    void StepNode(int direction);
    Routine ReturnToNode();
    void FinishAnimation();

    Ref<Camera> _camera;
    float _autoReturnToNode = 0.3f;
    float _animationDuration = 0.3f;
    float _maxDragDistance = 1;
    float _changeNodeDistance = 10;
    // World units for each pixel that the pointer moves.
    float _movePercentage = 0.1f;
    // The share of the remaining way that a dragged camera covers in each frame.
    float _lerpAmount = 0.03f;
    std::vector<Node> _nodes;
    std::vector<Page> _pinsPerPages;

    std::vector<Ref<Object>> _usedNodes;
    Ref<Object> _cameraT;
    int _currentNode = -1;
    int _goToPageIndexAtStart = 0;
    bool _dragging = false;
    bool _isAnimating = false;
    Vec2 _dragStart{};
    // The pointer's way from the drag start, in screen units, and the point that the camera approaches.
    Vec2 _dragDistance{};
    Vec2 _desiredOffset{};
    double _lastChangeTime = 0;
};

} // namespace bb
