/*
 * Fills, shows and closes a message box. The Open overloads lead to one that hands the request to
 * PopupMessageManager; Setup then fills a box and fades it in, and Unsetup fades it out and
 * destroys it. A box given a button list also stops game time and remembers the earlier scale,
 * which HidePopup gives back before it asks the manager to close the box.
 */
#include "screens/UI/PopupMessage.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "screens/UI/PopupMessageManager.h"

namespace bb {
namespace {

// Code gives a box its English words; the texts keyed by them hold the other languages.
std::string Translated(const std::string& text) {
    // Text without a translation is shown as it was given.
    return text.empty() ? text : LocalisationManager::FindTranslation(text).value_or(text);
}

// An empty text hides the label's whole object, and content may leave the label out.
void ShowText(Text* label, const std::string& text) {
    if (label) {
        label->SetText(Translated(text));
        label->GetObject().SetActive(!text.empty());
    }
}

} // namespace

// Content can call the two actions by these names. The plus sign turns the lambda into a plain
// function pointer, which lets a static method serve as an action.
void PopupMessage::Describe(Type<PopupMessage>& type) {
    type.Field("_canvasGroup", &PopupMessage::_canvasGroup, Required)
        .Field("_image", &PopupMessage::_image)
        .Field("_title", &PopupMessage::_title)
        .Field("_body", &PopupMessage::_body)
        .Field("_button", &PopupMessage::_button, Required)
        .Field("_showIfHasButtons", &PopupMessage::_showIfHasButtons)
        .Field("_fadeDuration", &PopupMessage::_fadeDuration)
        .Field("_fadeScale", &PopupMessage::_fadeScale)
        .Action("HidePopup", &PopupMessage::HidePopup)
        .Action("CloseCurrentPoup", +[](PopupMessage&) { CloseCurrentPoup(); });
}

PopupMessage* PopupMessage::Open(const std::string& title, const std::string& body,
                                 const PopupMessageButtons& buttons) {
    return Open(nullptr, nullptr, title, body, buttons);
}

PopupMessage* PopupMessage::Open(Sprite* sprite, const std::string& title, const std::string& body,
                                 const PopupMessageButtons& buttons) {
    return Open(nullptr, sprite, title, body, buttons);
}

PopupMessage* PopupMessage::Open(const PopupMessage* original, const std::string& title, const std::string& body,
                                 const PopupMessageButtons& buttons) {
    return Open(original, nullptr, title, body, buttons);
}

// Answers null when no manager exists, so callers must check the result before they use the box.
PopupMessage* PopupMessage::Open(const PopupMessage* original, Sprite* sprite, const std::string& title,
                                 const std::string& body, const PopupMessageButtons& buttons) {
    if (!PopupMessageManager::Instance) {
        Log::Warning("No message box can show \"{}\": there is no PopupMessageManager", title);
        return nullptr;
    }
    return PopupMessageManager::Instance->OpenPopup(original, sprite, title, body, buttons);
}

void PopupMessage::CloseCurrentPoup() {
    PopupMessageManager::CloseLastPopup();
}

void PopupMessage::Setup(Sprite* sprite, const std::string& title, const std::string& body,
                         const PopupMessageButtons& buttons) {
    ShowText(_title, title);
    ShowText(_body, body);
    if (_image) {
        _image->SetSprite(sprite);
        _image->GetObject().SetActive(sprite != nullptr);
    }
    _canvasGroup->Alpha = 0;
    _canvasGroup->GetObject().SetLocalScale(Vec2(_fadeScale));
    // Both tweens run unscaled because the scale may be set to 0 below, which would otherwise
    // freeze the box while still invisible.
    TweenAlpha(_canvasGroup, 1, _fadeDuration).Unscaled();
    Tweens::Scale(&_canvasGroup->GetObject(), 1, _fadeDuration).Unscaled();
    // No list at all differs from an empty one: without a list the game keeps running and the
    // optional objects stay as they were, while an empty list hides those objects and still stops
    // time.
    if (!buttons) {
        return;
    }
    for (const PopupMessageButton& entry : *buttons) {
        AddButton(entry);
    }
    for (Object* object : _showIfHasButtons) {
        if (object) {
            object->SetActive(!buttons->empty());
        }
    }
    // The scale must be saved before it is set to 0, or there would be nothing to go back to. A
    // box that has saved a value is one that holds time stopped.
    _lastTimeScale = Time::Scale();
    Time::SetScale(0);
}

void PopupMessage::Unsetup() {
    // A second call does nothing, so the fade isn't restarted and the box is destroyed once.
    if (std::exchange(_closing, true)) {
        return;
    }
    Object& box = _canvasGroup->GetObject();
    // The box takes no more input while it fades, and pointer events can reach what lies behind
    // it.
    _canvasGroup->Interactable = false;
    _canvasGroup->BlocksPointer = false;
    // Ends a fade-in that may still be running, which would otherwise pull alpha and scale the
    // opposite way.
    Tweens::Kill(_canvasGroup);
    Tweens::Kill(&box);
    TweenAlpha(_canvasGroup, 0, _fadeDuration).Unscaled().OnComplete(&GetObject(), &Object::Destroy);
    Tweens::Scale(&box, _fadeScale, _fadeDuration).Unscaled();
}

void PopupMessage::HidePopup() {
    GiveBackTime();
    PopupMessageManager::ClosePopup(this);
}

// Copies the template button beside itself. The copy is switched on explicitly, so the template
// may stay inactive. An entry can close the box, run its action, or do both.
void PopupMessage::AddButton(const PopupMessageButton& entry) {
    Button& button = Instantiate(*_button, _button->GetObject().Parent());
    _buttons.emplace_back(&button);
    button.GetObject().SetActive(true);
    button.GetObject().SetLocalScale({1, 1});
    if (auto* caption = button.GetObject().GetInChildren<Text>()) {
        caption->SetText(Translated(entry.Text));
    }
    if (entry.HidePopup) {
        button.OnClick.Add(this, &PopupMessage::HidePopup);
    }
    if (entry.Action) {
        button.OnClick.Add(this, entry.Action);
    }
}

// A newer box that also stops time has saved this one's zero, so it inherits the scale and gives it back in its turn.
void PopupMessage::GiveBackTime() {
    // Taking the value out makes a repeated call harmless. Suppose box A saved 1 and a newer box B
    // saved 0. If A closes first, B receives the 1 and time stays stopped until B closes. If B
    // closes first, it sets 0 again, and A later restores 1.
    const std::optional<float> saved = std::exchange(_lastTimeScale, std::nullopt);
    if (!saved) {
        return;
    }
    for (const Ref<PopupMessage>& other : PopupMessageManager::Popups) {
        if (other && other->_lastTimeScale && Ref(this) < other) {
            other->_lastTimeScale = saved;
            return;
        }
    }
    Time::SetScale(*saved);
}

} // namespace bb
