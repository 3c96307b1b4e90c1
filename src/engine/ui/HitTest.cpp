/*
 * Gathers the objects that take presses into a back-to-front list, with each transform already
 * inverted, and answers hit tests by searching that list from the end. FindPressPoint works the
 * other way round: it starts from an object and tries pixels until one leads back to it. The list
 * is a snapshot holding plain object pointers, so it must not outlive a change to the screen.
 */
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
        // Tested for each component, so a disabled graphic does not hide an enabled handler on the
        // same object.
        return takes && component->IsActiveAndEnabled();
    });
}

bool Counts(const Object& object, const Raycaster* tester) {
    return !tester || (tester->IsEnabled() && tester->Accepts(object));
}

// Objects under no canvas are taken to be in the world and go through the main camera.
Affine LocalToPixels(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return (canvas ? canvas->WorldToScreen() : Camera::MainView().WorldToPixels()) * object.LocalToWorld();
}

} // namespace

PressTakers::PressTakers() {
    VisitScreens([&](Object& object, const UiState& state) {
        if (!state.BlocksPointer || !TakesPresses(object) || !Counts(object, state.HitTester)) {
            return;
        }
        const Affine toScreen = state.ToScreen * object.LocalToWorld();
        // An object squashed to nothing has no inverse and covers no pixel.
        if (toScreen.Determinant() != 0) {
            _takers.push_back({&object, toScreen.Inverse(), state.Clip, RectTransform::LocalRectOf(object)});
        }
    });
}

Object* PressTakers::At(Vec2 pixel) const {
    for (auto taker = _takers.rbegin(); taker != _takers.rend(); ++taker) {
        if (taker->Clip.Contains(pixel) && taker->Area.Contains(taker->FromScreen.Point(pixel))) {
            return taker->Hit;
        }
    }
    return nullptr;
}

Object* HitTest(Vec2 pixel) {
    return PressTakers().At(pixel);
}

Vec2 ScreenToLocal(const Object& object, Vec2 pixel) {
    return LocalToPixels(object).Inverse().Point(pixel);
}

std::optional<Vec2> FindPressPoint(const Object& object, const PressTakers& takers) {
    const UiState state = UiStateOf(object);
    const Rect onScreen = LocalToPixels(object).Bounds(RectTransform::LocalRectOf(object));
    const Rect open = onScreen.Intersection(state.Clip).Intersection({{0, 0}, Screen::Size()});
    if (!state.Shown || !state.BlocksPointer || open.Width() <= 0 || open.Height() <= 0) {
        return std::nullopt;
    }
    // Tries up to 25 pixels, the centre first. In an open part 200 wide, x runs through 100, 50,
    // 150, 10 and 190 from its left edge.
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            const Vec2 pixel = open.Min + open.Size() * Vec2(x, y);
            // Compares the handling object, not the one hit, so a label lying on a button still
            // counts as the button.
            if (HandlingObject<PressHandler>(takers.At(pixel)) == &object) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

} // namespace bb
