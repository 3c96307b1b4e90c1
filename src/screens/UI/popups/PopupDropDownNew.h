#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class Popup;

// A popup of buttons that closes shortly after any of them is pressed, or at once when it has none to offer.
class PopupDropDownNew final : public Component {
public:
    static void Describe(Type<PopupDropDownNew>& type);

    Task<> Close();

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<Popup> _popup;
    float _closeDelay = 0;
    DesignerEvent _onPopupHide;
    bool _active = false;
    std::vector<Ref<Button>> _buttons;
};

} // namespace bb
