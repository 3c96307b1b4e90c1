/*
 * Global lights are multiplied into one scene colour, while a point light draws an additive glow
 * of its own. Enabling and disabling maintain the shared list from which the global colour is
 * computed.
 */
#include "engine/render/Light2D.h"

#include "engine/render/DrawList.h"

namespace bb {
namespace {

// A glow of full intensity still lets the scene show through.
constexpr float GLOW_STRENGTH = 0.6f;

std::vector<Ref<Light2D>> enabledLights;

Bitmap PaintGlow() {
    constexpr int SIDE = 128;
    constexpr float RADIUS = (SIDE - 1) / 2.0f;
    Bitmap glow(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Maps pixels 0 to 127 onto -1 to 1, so the glow fades to zero at the edges; halfway
            // out, 0.75 cubed gives level 108.
            const Vec2 offset = Vec2(x, y) / RADIUS - 1.0f;
            const float nearness = Clamp01(1 - glm::dot(offset, offset));
            const auto level = static_cast<std::uint8_t>(RoundToInt(nearness * nearness * nearness * 255));
            glow.At(x, y) = {level, level, level, level};
        }
    }
    return glow;
}

} // namespace

void Light2D::Describe(Type<Light2D>& type) {
    type.Base<Renderer>()
        .Field("Kind", &Light2D::Kind)
        .Field("Intensity", &Light2D::Intensity)
        .Field("Size", &Light2D::Size);
}

Color Light2D::GlobalLight() {
    // Lights multiply rather than add, so two white ones at intensity 0.5 give 0.25.
    Color total = Color::White();
    for (const Light2D* light : enabledLights) {
        if (light && light->Kind == Reach::Global) {
            total = total * light->Tint * light->Intensity;
        }
    }
    return total.WithAlpha(1);
}

Rect Light2D::Bounds() const {
    return GetObject().LocalToWorld().Bounds(Rect::Around({}, Vec2(2 * Size)));
}

void Light2D::OnEnable() {
    Renderer::OnEnable();
    enabledLights.emplace_back(this);
}

void Light2D::OnDisable() {
    Renderer::OnDisable();
    std::erase(enabledLights, Ref(this));
}

void Light2D::Draw(DrawList& list) {
    if (Kind == Reach::Global) {
        return;
    }
    static const TexturePtr glow = Texture::FromBitmap(PaintGlow());
    list.State.Additive = true;
    // Bounds() has already applied the object's transform, so the list is not switched to local
    // space. Packing clamps alpha to 1, which caps the brightness.
    list.DrawQuad(*glow, Bounds(), WHOLE_TEXTURE, Color::White().WithAlpha(Intensity * GLOW_STRENGTH));
}

} // namespace bb
