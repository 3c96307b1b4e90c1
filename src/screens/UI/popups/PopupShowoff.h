#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class CanvasGroup;
class Image;
class Raycaster;
class Sprite;
class Text;

// Presents a newly found item while game time stands still and nothing else takes input.
class PopupShowoff final : public Component {
public:
    static void Describe(Type<PopupShowoff>& type);
    // None when the popup is missing.
    static PopupShowoff* Setup(const std::string& title, Sprite* sprite);
    static PopupShowoff* SetupLocalized(const std::string& titleKey, Sprite* sprite);

    Ref<CanvasGroup> Content;
    // Read when the fade-in ends. Without it a button closes the popup.
    bool AutoHidePopup = true;
    Ref<Text> Title;
    Ref<bb::Image> Image;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Reveal();
    void AfterFadeIn();
    void Finish();
    // Another showoff that has not finished, if any.
    PopupShowoff* Other() const;

    Ref<Button> _hideButton;
    float _showDuration = 1;
    float _fadeDuration = 1;
    float _startScale = 0.8f;
    Ref<bb::Image> _rays;
    std::vector<Ref<Raycaster>> _rayCasters;
    bool _finished = false;
};

} // namespace bb
