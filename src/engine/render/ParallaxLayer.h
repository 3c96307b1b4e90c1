#pragma once

#include "engine/render/Renderer.h"

namespace bb {

// A strip of distant scenery that repeats sideways for ever and slides by more slowly than the world.
class ParallaxLayer final : public Renderer {
public:
    static void Describe(Type<ParallaxLayer>& type);

    Rect Bounds() const override { return EVERYWHERE; }

    Ref<Sprite> Picture;
    // Where the picture's pivot lies from the middle of the view while the camera is on this object.
    Vec2 Offset{};
    // The share of the camera's movement by which it slides: 0 is infinitely far, 1 is the world.
    Vec2 Scroll{0.5f, 0.1f};
    // It never rises or sinks further than this, however high or deep the camera goes.
    float MaxShift = 3;
    // Units a second that it moves by itself, as clouds do.
    float Drift = 0;
    // Continues the bottom row down to the edge of the view.
    bool ExtendDown = true;
    // For a sky: ignores Offset and height, and is always as tall as the view.
    bool FillView = false;

private:
    void Draw(DrawList& list) override;
};

} // namespace bb
