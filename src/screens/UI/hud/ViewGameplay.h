#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;

// The display around the running character, with its pause button.
class ViewGameplay final : public Component {
public:
    static inline Ref<ViewGameplay> Instance;

    static void Describe(Type<ViewGameplay>& type);
    // Does nothing without a view.
    static void ShowPauseButton(bool shown);

    Button* PauseButton() const { return _pauseButton; }
    // Keeps the press on the button from counting as a gesture. Content binds what else the button does.
    void Pause() const;

    Event<> OnShow;
    Ref<Object> Content;
    Ref<Object> TokensHolder;

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<Button> _pauseButton;
};

} // namespace bb
