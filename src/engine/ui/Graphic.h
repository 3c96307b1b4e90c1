#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace bb {

class DrawList;

// Base of all that a canvas draws in an object's rectangle. A subclass that overrides OnWake must call this one.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }
    // The list takes the object's own coordinates and applies what is inherited, but not `Tint`.
    virtual void Draw(DrawList& list, const Rect& area) = 0;
    // The room it would like, for fitters.
    virtual float PreferredSize(Axis) { return 0; }

    // `Color` in content.
    Color Tint;
    // Keeps presses from what lies behind. Controls need no such graphic: their rectangle takes presses.
    bool BlocksPointer = false;

protected:
    void OnWake() override { GetRect(); }
};

} // namespace bb
