#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;

// A click first hides the box, if HidePopup is set, and then runs the action.
struct PopupMessageButton {
    std::string Text;
    std::function<void()> Action = nullptr;
    bool HidePopup = true;
};

// A box with a list, even an empty one, stops game time; one without does not.
using PopupMessageButtons = std::optional<std::vector<PopupMessageButton>>;

// The game's message box: a picture, a title, a text and buttons, any of which may be missing.
class PopupMessage final : public Component {
public:
    using Buttons = std::vector<PopupMessageButton>;

    static void Describe(Type<PopupMessage>& type);

    // These answer none when there is no manager.
    static PopupMessage* Open(const std::string& title, const std::string& body, const PopupMessageButtons& buttons);
    static PopupMessage* Open(Sprite* sprite, const std::string& title, const std::string& body,
                              const PopupMessageButtons& buttons);
    static PopupMessage* Open(const PopupMessage* original, const std::string& title, const std::string& body,
                              const PopupMessageButtons& buttons);
    static PopupMessage* Open(const PopupMessage* original, Sprite* sprite, const std::string& title,
                              const std::string& body, const PopupMessageButtons& buttons);
    static void CloseCurrentPoup();

    void Setup(Sprite* sprite, const std::string& title, const std::string& body, const PopupMessageButtons& buttons);
    // Fades out, taking no more clicks, and destroys the box.
    void Unsetup();
    // Gives back the time scale and closes the box.
    void HidePopup();

private:
    void AddButton(const PopupMessageButton& entry);
    void GiveBackTime();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _image;
    Ref<Text> _title;
    Ref<Text> _body;
    Ref<Button> _button;
    std::vector<Ref<Object>> _showIfHasButtons;
    float _fadeDuration = 1;
    float _fadeScale = 1.2f;
    std::optional<float> _lastTimeScale;
    std::vector<Ref<Button>> _buttons;
    bool _closing = false;
};

} // namespace bb
