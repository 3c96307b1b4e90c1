/*
 * Keeps a list of enabled canvases, sizes the outermost screen canvases to the screen and draws
 * the objects beneath each canvas that sorts itself. Draw visits those objects with their
 * inherited UiState, and DrawObject turns that state into the DrawState for each component. Scale
 * and conversion to pixels are decided by the root canvas, so nested canvases agree with it.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiState.h"

namespace bb {
namespace {

// In the order of enabling, so among canvases that share a name Find returns the one enabled
// first.
std::vector<Canvas*> enabledCanvases;

void DrawObject(DrawList& list, const DrawState& base, Object& object, const UiState& state) {
    if (state.Tint.A <= 0 && !state.Preparing) {
        return;
    }
    DrawState inWorld = base;
    inWorld.Transform = state.ToScreen * state.Effect;
    // A panel that is preparing has a tint of zero alpha, so the base tint stands in for it, and
    // LooksAhead marks the drawing as made in advance.
    inWorld.Tint = state.Preparing ? base.Tint : base.Tint * state.Tint;
    inWorld.LooksAhead = base.LooksAhead || state.Preparing;
    inWorld.Clip = base.Clip.Intersection(state.Clip);
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        // Set afresh for each component, since the graphic before it changed the transform.
        list.State = inWorld;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Tint.A > 0) {
            list.State.Transform = inWorld.Transform * object.LocalToWorld();
            // An object scaled to nothing along an axis covers no area, and its transform has no
            // inverse.
            if (list.State.Transform.Determinant() != 0) {
                // Graphics draw in the object's own coordinates, whereas the renderers below get a
                // transform without LocalToWorld. Those that draw descendants, such as a nested
                // canvas, are left out here.
                graphic->Draw(list, RectTransform::LocalRectOf(object));
            }
        } else if (auto* other = dynamic_cast<Renderer*>(component.get()); other && !other->DrawsDescendants()) {
            other->Render(list);
        }
    }
}

} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>()
        .WakeOrder(ENGINE_ORDER - 2)
        .Field("Mode", &Canvas::Mode)
        .Field("ReferenceSize", &Canvas::ReferenceSize)
        .Field("Match", &Canvas::Match)
        .Field("OverrideSorting", &Canvas::OverrideSorting)
        .Field("WorldCamera", &Canvas::WorldCamera);
}

Canvas* Canvas::Find(std::string_view name) {
    const auto found = std::ranges::find(enabledCanvases, name,
                                         [](Canvas* canvas) -> std::string_view { return canvas->GetObject().Name(); });
    return found == enabledCanvases.end() ? nullptr : *found;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases = enabledCanvases;
    std::erase_if(canvases, [](Canvas* canvas) { return !canvas->SortsItself(); });
    // The id settles ties of layer and order, so equal canvases do not swap places between calls.
    std::ranges::sort(canvases, {},
                      [](Canvas* canvas) { return std::tuple(canvas->Layer, canvas->Order, Ref(canvas).Id()); });
    return canvases;
}

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : enabledCanvases) {
        canvas->FitToScreen();
    }
}

const Canvas& Canvas::Root() const {
    const Object* parent = GetObject().Parent();
    // The search starts at the parent, so that a canvas does not find itself and recurse for ever.
    const Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Affine Canvas::WorldToScreen() const {
    const Canvas& root = Root();
    if (root.Mode == CanvasMode::Screen) {
        return {};
    }
    return (root.WorldCamera ? root.WorldCamera->View() : Camera::MainView()).WorldToPixels();
}

Vec2 Canvas::ScreenToLocal(const Object& object, Vec2 pixel) const {
    // Goes from local to world to pixels, then inverts the whole, so the object needs a transform
    // that can be inverted.
    return (WorldToScreen() * object.LocalToWorld()).Inverse().Point(pixel);
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    // The floor of 1 prevents division by zero. A 1920 x 1200 screen over 1280 x 720 gives ratios
    // of 1.5 and about 1.67: Fit and Width take 1.5, Height takes 1.67.
    const Vec2 ratio = Screen::Size() / glm::max(root.ReferenceSize, Vec2(1));
    if (root.Match == CanvasMatch::Fit) {
        return std::min(ratio.x, ratio.y);
    }
    return root.Match == CanvasMatch::Width ? ratio.x : ratio.y;
}

void Canvas::OnWake() {
    RectTransform::Of(GetObject());
    FitToScreen();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(enabledCanvases, this);
}

void Canvas::Draw(DrawList& list) {
    if (SortsItself()) {
        // A copy, because DrawObject overwrites the list's state and every object must start from
        // the same base.
        const DrawState base = list.State;
        VisitCanvas(*this, [&](Object& object, const UiState& state) { DrawObject(list, base, object, state); });
    }
}

void Canvas::FitToScreen() {
    if (Mode != CanvasMode::Screen || &Root() != this) {
        return;
    }
    Object& object = GetObject();
    const Vec2 scale(ScaleFactor());
    const Vec2 centre = Screen::Size() / 2.0f;
    // The size is in canvas units, which the scale turns back into the full screen: 1920 x 1200 at
    // a scale of 1.5 is 1280 x 800 units.
    RectTransform::Of(object).SetSize(Screen::Size() / scale);
    if (object.LocalScale() != scale || object.Position() != centre) {
        object.SetLocalScale(scale);
        object.SetPosition(centre);
    }
}

} // namespace bb
