#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

namespace bb {

// Picks a value by dragging a handle across its parent. The fill stretches from the left of its parent to the value.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider() { PressedScale = 1; }

    float Value() const { return _value; }
    // Limited to the range. Raises OnValueChanged on a real change.
    void SetValue(float value);

    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    DesignerEventOf<float> OnValueChanged;

private:
    void OnWake() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void ShowValue();

    float _value = 0;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace bb
