#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class Graphic;
class Popup;
class Text;

// A pretend ad with a countdown.
class PopupFakeAd final : public Component {
public:
    // Told, when the close button is pressed, whether the countdown had ended.
    using Callback = std::function<void(bool)>;

    static inline Callback Result;

    static void Describe(Type<PopupFakeAd>& type);
    static void ShowFakeAd(float seconds, Callback result);

    void Setup(float seconds, Callback result);
    void Close();

private:
    Ref<Popup> _popup;
    Ref<Button> _button;
    Ref<Text> _text;
    Ref<Graphic> _x;
    bool _completed = false;
};

} // namespace bb
