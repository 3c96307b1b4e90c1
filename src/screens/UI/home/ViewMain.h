#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class RectTransform;
class ScrollRect;

// The home screen: a strip of characters in their cave that glides to whatever has just changed.
// Coming home unloads the level.
class ViewMain final : public Component {
public:
    static inline Ref<ViewMain> Instance;
    static inline Event<> OnEnabled;

    static void Describe(Type<ViewMain>& type);

    // Brings a place to the middle of the screen. Only x counts, measured from the content's left edge.
    void MoveScrollRectToPosition(const RectTransform& rect) const;
    void MoveScrollRectToPosition(Vec2 position) const;
    void MoveScrollRectToNormalizedPosition(Vec2 position) const;

    Ref<bb::ScrollRect> ScrollRect;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    Routine ShowStartButton();

    float _scrollDuration = 0.5f;
    Ref<Button> _startButton;
    Ref<Object> _startButtonHolder;
};

// Marks the room view, for the decoration picker to find.
class ViewRoom final : public Component {
public:
    static inline Ref<ViewRoom> Instance;

    static void Describe(Type<ViewRoom>& type);

    Ref<bb::ScrollRect> ScrollRect;

private:
    void OnWake() override { Instance = this; }
};

} // namespace bb
