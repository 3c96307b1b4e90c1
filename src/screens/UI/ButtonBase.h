#pragma once

#include "engine/ui/Button.h"

namespace bb {

// Base of the components that give a button its meaning. A subclass that overrides OnFirstFrame must call this one,
// or the click stays unbound.
class ButtonBase : public Component {
public:
    static void Describe(Type<ButtonBase>& type) { type.Field("_button", &ButtonBase::_button); }

    // The one that content names, else the one on the same object.
    Button* GetButton() const { return _button ? _button.Get() : Get<Button>(); }

protected:
    void OnFirstFrame() override;
    virtual void OnButtonClick() = 0;

private:
    Ref<Button> _button;
};

// A button whose action can fail, with designer events for both outcomes.
class ButtonBaseWithSuccessAndFailEvents : public ButtonBase {
public:
    static void Describe(Type<ButtonBaseWithSuccessAndFailEvents>& type);

protected:
    virtual void Success() { _onSuccess(); }
    virtual void Fail() { _onFail(); }

private:
    DesignerEvent _onSuccess;
    DesignerEvent _onFail;
};

} // namespace bb
