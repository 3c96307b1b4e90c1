/*
 * Remembers the graphic's tint on enabling, pulses from it in unscaled time, and puts it back on
 * disabling, once the tween is killed and can no longer overwrite it.
 */
#include "engine/ui/ColorPulse.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace bb {

void ColorPulse::Describe(Type<ColorPulse>& type) {
    type.Field("EndColor", &ColorPulse::EndColor).Field("Duration", &ColorPulse::_duration);
}

void ColorPulse::OnEnable() {
    if (Graphic* graphic = Get<Graphic>()) {
        _startColor = graphic->Tint;
        _tween = TweenTint(graphic, EndColor, _duration).Loops(Tween::FOREVER, Loop::Yoyo).Unscaled();
    }
}

void ColorPulse::OnDisable() {
    _tween.Kill();
    if (Graphic* graphic = Get<Graphic>()) {
        graphic->Tint = _startColor;
    }
}

} // namespace bb
