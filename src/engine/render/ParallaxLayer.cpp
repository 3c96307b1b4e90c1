/*
 * Draws one picture as an endless sideways strip. Draw measures how far the camera is from the
 * object, replaces the list's transform with one centred on the view, and lays tiles from left to
 * right in those units. No state is kept between frames: the shift comes from the camera, the
 * fields and the clock.
 */
#include "engine/render/ParallaxLayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawing.h"

namespace bb {
namespace {

constexpr float MAX_TILES = 256;

} // namespace

void ParallaxLayer::Describe(Type<ParallaxLayer>& type) {
    type.Base<Renderer>()
        .Field("Sprite", &ParallaxLayer::Picture)
        .Field("Offset", &ParallaxLayer::Offset)
        .Field("Scroll", &ParallaxLayer::Scroll)
        .Field("MaxShift", &ParallaxLayer::MaxShift)
        .Field("Drift", &ParallaxLayer::Drift)
        .Field("ExtendDown", &ParallaxLayer::ExtendDown)
        .Field("FillView", &ParallaxLayer::FillView);
}

void ParallaxLayer::Draw(DrawList& list) {
    if (!Picture) {
        return;
    }
    const Vec2 travelled = list.State.Transform.Inverse().Point(list.Size() / 2.0f) - Position();
    // What is far away hardly changes size when the camera zooms.
    const float restingPixelsPerUnit = list.Size().y / (2 * CameraView::DEFAULT_SIZE);
    // With Scroll.x at 0.5, a zoom that doubles the resting scale enlarges the layer only 1.5
    // times.
    const float pixelsPerUnit = Lerp(restingPixelsPerUnit, list.PixelsPerUnit(), Scroll.x);
    list.State.Transform = Affine::From(list.Size() / 2.0f, 0, Vec2(pixelsPerUnit));
    const Rect view = list.VisibleArea();

    const Vec2 own = Picture->WorldSize();
    const Vec2 size = own * (FillView ? Vec2(view.Height() / own.y) : GetObject().LocalScale());
    // Limits the loop below to about 256 tiles. The negated comparison also returns when the width
    // is NaN.
    if (!(size.x > view.Width() / MAX_TILES)) {
        return;
    }
    const auto drifted = static_cast<float>(std::fmod(Drift * Time::Now(), size.x));
    // A camera 50 units up with Scroll.y 0.1 asks for -5, which a MaxShift of 3 holds at -3.
    const Vec2 shift{drifted - travelled.x * Scroll.x, Clamp(-travelled.y * Scroll.y, -MaxShift, MaxShift)};
    const Vec2 corner = Offset + shift - size * Picture->Pivot();
    const float bottom = FillView ? view.Min.y : corner.y;

    const Rect uv = Picture->Uv();
    NoteShownSize(list, *Picture, {corner, corner + size});
    const Rect solid = Picture->Paint().Solid;
    const Fill below = solid.Min.y == 0 && solid.Max.y > 0 ? Fill::Opaque : Fill::Blended;
    // The last tile edge at or before the view's left: corner 1, width 4 and a view from -10 give
    // -11.
    float left = view.Min.x - Repeat(view.Min.x - corner.x, size.x);
    while (left < view.Max.x) {
        const float right = left + size.x;
        if (ExtendDown && bottom > view.Min.y) {
            list.DrawQuad(*Picture->GetTexture(), {{left, view.Min.y}, {right, bottom}}, {uv.Min, {uv.Max.x, uv.Min.y}},
                          Color::White(), below);
        }
        DrawSprite(list, *Picture, {{left, bottom}, {right, bottom + size.y}}, Color::White());
        left = right;
    }
}

} // namespace bb
