/*
 * Passes designer actions on to the input manager, and sets the slider to the hold delay in force
 * on the first frame.
 */
#include "character/Input/InputAgent.h"

#include "character/Input/InputManager.h"
#include "engine/ui/Slider.h"

namespace bb {

void InputAgent::Describe(Type<InputAgent>& type) {
    // The plus turns the lambda into a plain function pointer.
    type.Field("_delaySlider", &InputAgent::_delaySlider)
        .Action("SetPressHoldDelay", &InputAgent::SetPressHoldDelay)
        .Action("SetActive", &InputAgent::SetActive)
        .Action("IgnorePress", +[](InputAgent&) { InputManager::IgnorePress(); });
}

void InputAgent::SetPressHoldDelay(float delay) {
    if (InputManager::Instance) {
        InputManager::Instance->PressHoldDelay = delay;
    }
}

void InputAgent::SetActive(bool active) {
    // Switching either way also drops a gesture not yet decided.
    InputManager::SetActive(active);
}

void InputAgent::OnFirstFrame() {
    if (_delaySlider && InputManager::Instance) {
        _delaySlider->SetValue(InputManager::Instance->PressHoldDelay);
    }
}

} // namespace bb
