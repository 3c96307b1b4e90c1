#pragma once

#include "engine/scene/Component.h"

namespace bb {

// The objects of the screens that take presses, as they stand when gathered: hit-tests many pixels of an unchanging
// screen for the price of one look at it.
class PressTakers {
public:
    PressTakers();
    // The front-most object that takes a press at that screen pixel, or none.
    Object* At(Vec2 pixel) const;

private:
    struct Taker {
        Object* Hit;
        Affine FromScreen;
        Rect Clip;
        Rect Area;
    };

    // Back to front.
    std::vector<Taker> _takers;
};

// The front-most object that takes a press at that screen pixel, or none.
Object* HitTest(Vec2 pixel);

// Where a pixel of the screen is in the object's own coordinates.
Vec2 ScreenToLocal(const Object& object, Vec2 pixel);

// A pixel at which a press reaches the object's press handlers; none when it is hidden or covered. The takers are
// those of the screen as it stands.
std::optional<Vec2> FindPressPoint(const Object& object, const PressTakers& takers);

// The enabled handlers of a kind on one object.
template <class Handler>
std::vector<Handler*> HandlersOn(const Object& object) {
    std::vector<Handler*> handlers = object.GetAll<Handler>();
    std::erase_if(handlers, [](Handler* handler) { return !dynamic_cast<Component&>(*handler).IsActiveAndEnabled(); });
    return handlers;
}

// The nearest object, from the hit one upward, that has such a handler.
template <class Handler>
Object* HandlingObject(Object* hit) {
    while (hit && HandlersOn<Handler>(*hit).empty()) {
        hit = hit->Parent();
    }
    return hit;
}

} // namespace bb
