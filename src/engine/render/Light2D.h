#pragma once

#include "engine/render/Renderer.h"

namespace bb {

// A light whose colour is its Tint. A global one colours everything that is lit; a point light adds a round glow to
// whatever is drawn before it.
class Light2D final : public Renderer {
public:
    enum class Reach { Point, Global };

    static void Describe(Type<Light2D>& type);
    // All enabled global lights together; white without any.
    static Color GlobalLight();

    Light2D() { Layer = SortingLayer::Foreground; }

    Rect Bounds() const override;

    Reach Kind = Reach::Point;
    float Intensity = 1;
    // The radius of the glow.
    float Size = 3;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    bool IsLit() const override { return false; }
};

} // namespace bb
