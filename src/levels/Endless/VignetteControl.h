#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class Image;

// Gives the endless screen's vignette its resting colour whenever it is shown.
class VignetteControl final : public Component {
public:
    static void Describe(Type<VignetteControl>& type);

private:
    void OnEnable() override;

    Ref<Image> _target;
    Color _defaultVignetteColor;

    // Content may describe an alarmed look with these; the vignette keeps its resting colour all the same.
    Ref<ValueBool> _eventBool;
    Curve _curve;
    Color _changedVignetteColor;
    Gradient _vignetteGradient;
};

} // namespace bb
