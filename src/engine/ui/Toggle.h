#pragma once

#include "engine/ui/Control.h"

namespace bb {

// Makes the toggles on its object's children exclude each other. A tap cannot switch the chosen one off.
class ToggleGroup final : public Component {};

// A switch that a tap flips. It shows its WhenOn object while on, and WhenOff while off.
class Toggle final : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged on a real change.
    void SetIsOn(bool on);

    DesignerEventOf<bool> OnValueChanged;
    DesignerEvent OnClick;

private:
    void OnWake() override { ShowState(); }
    void OnPointerClick(const PointerEvent& event) override;
    void ShowState();
    Object* Group() const;

    bool _isOn = false;
    Ref<Object> _whenOn;
    Ref<Object> _whenOff;
};

} // namespace bb
