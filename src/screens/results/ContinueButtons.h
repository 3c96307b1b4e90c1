#pragma once

#include "screens/rewards/ButtonBaseWithWatchAd.h"

namespace bb {

class View;

// Continues from the checkpoint. It costs nothing, is not counted and leaves the hearts alone.
class ButtonContinueWith : public ButtonBase {
public:
    static void Describe(Type<ButtonContinueWith>& type);

protected:
    void OnButtonClick() override;

private:
    Ref<View> _view;
};

class ButtonContinueWithoutLimit final : public ButtonContinueWith {};

// The same, for a watched ad.
class ButtonContinueWithAd final : public ButtonBaseWithWatchAd {
public:
    static void Describe(Type<ButtonContinueWithAd>& type);

private:
    void OnEnable() override;
    void OnSuccess() override;

    Ref<View> _view;
    // The ad mark.
    Ref<Object> _fakeButton;
};

// Starts the level over.
class ButtonReplay final : public ButtonBase {
public:
    static void Describe(Type<ButtonReplay>& type);

private:
    void OnButtonClick() override;

    Ref<View> _view;
};

} // namespace bb
