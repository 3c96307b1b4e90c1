/*
 * Binds the vignette's settings to content and puts the default colour on the target image at each
 * enable.
 */
#include "levels/Endless/VignetteControl.h"

#include "engine/ui/Image.h"

namespace bb {

void VignetteControl::Describe(Type<VignetteControl>& type) {
    // OnEnable goes straight to _target, which is why this field is marked Required.
    type.Field("_eventBool", &VignetteControl::_eventBool)
        .Field("_target", &VignetteControl::_target, Required)
        .Field("_curve", &VignetteControl::_curve)
        .Field("_defaultVignetteColor", &VignetteControl::_defaultVignetteColor)
        .Field("_changedVignetteColor", &VignetteControl::_changedVignetteColor)
        .Field("_vignetteGradient", &VignetteControl::_vignetteGradient);
}

void VignetteControl::OnEnable() {
    _target->Tint = _defaultVignetteColor;
}

} // namespace bb
