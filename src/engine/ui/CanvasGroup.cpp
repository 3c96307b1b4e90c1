/*
 * Folds its settings into the state inherited by what lies beneath: alphas multiply, so 0.5 inside
 * 0.5 gives 0.25, and the switches combine with "and", so an inner group cannot restore what an
 * outer one forbids.
 */
#include "engine/ui/CanvasGroup.h"

namespace bb {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksPointer", &CanvasGroup::BlocksPointer)
        .Action(
            "SetAlpha", +[](CanvasGroup& group, float alpha) { group.Alpha = alpha; })
        .Action("SetInteractable", +[](CanvasGroup& group, bool on) { group.Interactable = on; });
}

void CanvasGroup::Modify(UiState& state) const {
    if (IsEnabled()) {
        state.Tint.A *= Clamp01(Alpha);
        state.Interactable = state.Interactable && Interactable;
        state.BlocksPointer = state.BlocksPointer && BlocksPointer;
    }
}

} // namespace bb
