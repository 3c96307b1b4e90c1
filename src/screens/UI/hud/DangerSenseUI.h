#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace bb {

class Canvas;
class CanvasGroup;
class DangerousItem;

// Marks one danger at its place on the screen, or at the nearest edge, and vibrates while it lasts.
// It and its parent must be anchored and pivoted in the middle.
class DangerElement final : public Component {
public:
    static void Describe(Type<DangerElement>& type);

    void Setup(DangerousItem& item, Canvas* canvas);
    // Fades out and destroys it.
    void Unsetup();
    void Vibrate();

private:
    void OnWake() override;
    void OnLateUpdate() override { CalculateTruePosition(); }
    void CalculateTruePosition();
    void Fade(float alpha);

    Ref<CanvasGroup> _canvasGroup;
    float _margin = 0;
    // Half the parent's size less the margin, measured as this wakes.
    float _halfW = 0;
    float _halfH = 0;
    Ref<DangerousItem> _item;
    Ref<Canvas> _canvas;
};

// Keeps one indicator for each danger that is announced.
class DangerSenseUI final : public Component {
public:
    static void Describe(Type<DangerSenseUI>& type);

    void AddItem(DangerousItem& item);
    void RemoveItem(DangerousItem& item);

private:
    void OnWake() override;
    void RemoveAll();

    Ref<DangerElement> _template;
    Ref<Object> _parent;
    std::map<Ref<DangerousItem>, Ref<DangerElement>> _elements;
};

} // namespace bb
