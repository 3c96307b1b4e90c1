/*
 * Works out what an object inherits from its ancestors and walks a canvas's tree with it.
 * UiStateOf climbs to the root, then applies Enter from the top down; Visit carries on below the
 * canvas, giving each child its own copy of the state so that siblings cannot affect one another.
 */
#include "engine/ui/UiState.h"

#include "engine/ui/Canvas.h"

namespace bb {
namespace {

void Enter(const Object& object, UiState& state) {
    if (const auto* canvas = object.Get<Canvas>()) {
        state.Shown = state.Shown && canvas->IsEnabled();
        // Such a canvas starts its own screen space, so the transform and clip from above are
        // dropped, while Shown and the other values still pass through.
        if (canvas->SortsItself()) {
            state.ToScreen = canvas->WorldToScreen();
            state.Clip = Renderer::EVERYWHERE;
        }
    }
    for (const auto& component : object.Components()) {
        if (const auto* modifier = dynamic_cast<const UiModifier*>(component.get())) {
            modifier->Modify(state);
        }
    }
}

void Visit(Object& object, const UiState& state, const UiVisitor& visit) {
    if (!state.Shown) {
        return;
    }
    visit(object, state);
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = *object.Child(i);
        if (!child.IsActive()) {
            continue;
        }
        // Leaves out the child's whole subtree, which would otherwise be visited as part of this
        // canvas.
        if (const auto* canvas = child.Get<Canvas>(); canvas && canvas->OverrideSorting) {
            continue;
        }
        UiState inner = state;
        Enter(child, inner);
        Visit(child, inner, visit);
    }
}

} // namespace

UiState UiStateOf(const Object& object) {
    UiState state = object.Parent() ? UiStateOf(*object.Parent()) : UiState{};
    state.Shown = state.Shown && object.IsActive();
    Enter(object, state);
    return state;
}

void VisitCanvas(const Canvas& canvas, const UiVisitor& visit) {
    Visit(canvas.GetObject(), UiStateOf(canvas.GetObject()), visit);
}

void VisitScreens(const UiVisitor& visit) {
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        VisitCanvas(*canvas, visit);
    }
}

} // namespace bb
