#pragma once

#include "engine/render/Renderer.h"

namespace bb {

class Canvas;
class Raycaster;

// What an object of a screen inherits from those above it.
struct UiState {
    // From world coordinates to screen pixels.
    Affine ToScreen;
    // Applied in the world before that, for drawing only.
    Affine Effect;
    Color Tint;
    // In screen pixels.
    Rect Clip = Renderer::EVERYWHERE;
    bool Shown = true;
    bool Interactable = true;
    bool BlocksPointer = true;
    // Of a panel that waits for its pictures before it shows: it is drawn only to make them ready.
    bool Preparing = false;
    const Raycaster* HitTester = nullptr;
};

// Base of the components that change the state of their object and of all beneath it.
class UiModifier : public Component {
public:
    // Called whether or not the component is enabled.
    virtual void Modify(UiState& state) const = 0;
};

UiState UiStateOf(const Object& object);

using UiVisitor = std::function<void(Object&, const UiState&)>;
// Visits, back to front, the shown objects that the canvas draws itself. The visitor must not change the tree.
void VisitCanvas(const Canvas& canvas, const UiVisitor& visit);
// The same for every canvas.
void VisitScreens(const UiVisitor& visit);

} // namespace bb
