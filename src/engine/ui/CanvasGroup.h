#pragma once

#include "engine/ui/UiState.h"

namespace bb {

// Fades, or switches off the input of, all on and beneath its object. A faded group still takes presses.
class CanvasGroup final : public UiModifier {
public:
    static void Describe(Type<CanvasGroup>& type);
    void Modify(UiState& state) const override;

    float Alpha = 1;
    bool Interactable = true;
    // False lets presses through to what lies behind.
    bool BlocksPointer = true;
};

} // namespace bb
