/*
 * Moves the target's alpha towards 1 or 0 at a steady rate, a step each frame, starting from fully
 * transparent.
 */
#include "foundation/Utils/SpriteFader.h"

#include "engine/render/Renderer.h"

namespace bb {

void SpriteFader::Describe(Type<SpriteFader>& type) {
    type.Field("_target", &SpriteFader::_target, Required);
}

void SpriteFader::OnFirstFrame() {
    if (_target) {
        _target->Tint = Color::White().WithAlpha(0);
    }
}

void SpriteFader::FadeTo(float alpha) {
    // The last fade is stopped first, or two would pull the alpha opposite ways; the new one goes
    // on from the current alpha.
    _fadeCoroutine.Stop();
    if (GetObject().IsActive()) {
        _fadeCoroutine = Start(Fade(alpha));
    }
}

Routine SpriteFader::Fade(float alpha) {
    while (_target && _target->Tint.A != alpha) {
        _target->Tint.A = MoveTowards(_target->Tint.A, alpha, ALPHA_PER_SECOND * Time::Delta());
        co_await NextFrame();
    }
}

} // namespace bb
