#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

// Tells when a finger lands on its rectangle, and when that finger lifts.
class UIPointerDownAndUp final : public Component, public PressHandler {
public:
    Event<bool> OnPointerHeld;

private:
    void OnPointerDown(const PointerEvent&) override { OnPointerHeld(true); }
    void OnPointerUp(const PointerEvent&) override { OnPointerHeld(false); }
};

} // namespace bb
