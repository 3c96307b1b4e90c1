#pragma once

#include "engine/ui/UiState.h"

namespace bb {

// Decides which hits count on and beneath its object, down to the next raycaster. While it is disabled none does.
class Raycaster : public UiModifier {
public:
    void Modify(UiState& state) const final { state.HitTester = this; }
    virtual bool Accepts(const Object& /*hit*/) const { return true; }
};

} // namespace bb
