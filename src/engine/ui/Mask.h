#pragma once

#include "engine/ui/UiState.h"

namespace bb {

// Cuts off, for the eye and the pointer, all that reaches out of its object's rectangle.
class Mask final : public UiModifier {
public:
    void Modify(UiState& state) const override;
};

} // namespace bb
