/*
 * Builds tweens through Tweens::To, from a member pointer or from a getter and setter pair.
 */
#include "engine/render/RenderTweens.h"

namespace bb {

Tween TweenTint(Renderer* renderer, Color to, float seconds) {
    return Tweens::To(renderer, &Renderer::Tint, to, seconds);
}

Tween TweenAlpha(Renderer* renderer, float to, float seconds) {
    return Tweens::To(
        renderer, [](const Renderer& target) { return target.Tint.A; },
        [](Renderer& target, float alpha) { target.Tint.A = alpha; }, to, seconds);
}

// The lambdas hold their own copy of the property name, since the tween can outlive the caller's
// string.
Tween TweenFloat(Material* material, const std::string& property, float to, float seconds) {
    return Tweens::To(
        material, [property](const Material& target) { return target.GetFloat(property); },
        [property](Material& target, float value) { target.SetFloat(property, value); }, to, seconds);
}

} // namespace bb
