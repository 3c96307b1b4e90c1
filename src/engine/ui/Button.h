#pragma once

#include "engine/ui/Control.h"

namespace bb {

// Raises OnClick when it is tapped.
class Button final : public Control {
public:
    static void Describe(Type<Button>& type);

    // As a tap would; nothing happens while it cannot be used.
    void Click();

    DesignerEvent OnClick;
    // The back button clicks it, while it is in reach.
    bool AnswersBack = false;

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace bb
