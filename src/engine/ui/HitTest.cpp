#include "engine/ui/HitTest.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycaster.h"

namespace bb {
namespace {

// Fractions of a rectangle, in the order they are tried.
constexpr float PROBES[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

bool TakesPresses(const Object& object) {
    return std::ranges::any_of(object.GetAll<Component>(), [](const Component* component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        const auto* handler = dynamic_cast<const PressHandler*>(component);
        const bool takes = (graphic && graphic->BlocksPointer) || (handler && handler->CatchesPointer()) ||
                           dynamic_cast<const DragHandler*>(component);
        return takes && component->IsActiveAndEnabled();
    });
}

bool Covers(const Object& object, const UiState& state, Vec2 pixel) {
    const Affine toScreen = state.ToScreen * object.LocalToWorld();
    return toScreen.Determinant() != 0 && state.Clip.Contains(pixel) &&
           RectTransform::LocalRectOf(object).Contains(toScreen.Inverse().Point(pixel));
}

bool Counts(const Object& object, const Raycaster* tester) {
    return !tester || (tester->IsEnabled() && tester->Accepts(object));
}

Affine LocalToPixels(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return (canvas ? canvas->WorldToScreen() : Camera::MainView().WorldToPixels()) * object.LocalToWorld();
}

} // namespace

Object* HitTest(Vec2 pixel) {
    Object* front = nullptr;
    VisitScreens([&](Object& object, const UiState& state) {
        if (state.BlocksPointer && TakesPresses(object) && Covers(object, state, pixel) &&
            Counts(object, state.HitTester)) {
            front = &object;
        }
    });
    return front;
}

Vec2 ScreenToLocal(const Object& object, Vec2 pixel) {
    return LocalToPixels(object).Inverse().Point(pixel);
}

std::optional<Vec2> FindPressPoint(const Object& object) {
    const UiState state = UiStateOf(object);
    const Rect onScreen = LocalToPixels(object).Bounds(RectTransform::LocalRectOf(object));
    const Rect open = onScreen.Intersection(state.Clip).Intersection({{0, 0}, Screen::Size()});
    if (!state.Shown || !state.BlocksPointer || open.Width() <= 0 || open.Height() <= 0) {
        return std::nullopt;
    }
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            const Vec2 pixel = open.Min + open.Size() * Vec2(x, y);
            if (HandlingObject<PressHandler>(HitTest(pixel)) == &object) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

} // namespace bb
