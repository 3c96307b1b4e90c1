#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

// Lets content bind actions to the presses on a rectangle.
class PointerRelay final : public Component, public PressHandler {
public:
    static void Describe(Type<PointerRelay>& type) {
        type.Field("OnDown", &PointerRelay::OnDown).Field("OnUp", &PointerRelay::OnUp);
    }

    DesignerEvent OnDown;
    DesignerEvent OnUp;

private:
    void OnPointerDown(const PointerEvent&) override { OnDown(); }
    void OnPointerUp(const PointerEvent&) override { OnUp(); }
};

} // namespace bb
