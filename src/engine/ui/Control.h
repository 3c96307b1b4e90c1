#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiState.h"

namespace bb {

class SoundGroup;

// Base of buttons, toggles, sliders and dropdowns: it sinks under a press and greys out when it cannot be used, or
// shows its own look for that instead, an object over it that is shown exactly while it is not interactable.
class Control : public UiModifier, public PressHandler {
public:
    static void Describe(Type<Control>& type);

    // Active, interactable, and inside nothing that forbids input.
    bool IsUsable() const;
    bool WantsPress() const override { return IsUsable(); }
    void Modify(UiState& state) const override;

    bool Interactable = true;
    float PressedScale = 0.9f;
    Color DisabledTint{0.62f, 0.6f, 0.66f};
    Ref<Object> UnusableLook;
    Ref<SoundGroup> Sound;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void PlaySound() const;
    void OnUpdate() override;

private:
    float _scale = 1;
};

} // namespace bb
