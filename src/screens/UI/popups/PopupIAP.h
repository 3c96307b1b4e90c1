#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Marks the shop popup.
class PopupIAP final : public Component {
public:
    static inline Event<PopupIAP&> OnShow;

private:
    void OnEnable() override { OnShow(*this); }
};

} // namespace bb
