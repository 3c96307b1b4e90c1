/*
 * Presents a picture with a title while game time and other input are stopped. Setup opens the
 * popup, freezes time and starts the reveal; the popup then fades out by itself or waits for its
 * button, and both ways end in Finish. Several can be open at once, so time, the pause button and
 * the disabled raycasters are given back only when no unfinished one remains.
 */
#include "screens/UI/popups/PopupShowoff.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "screens/UI/PopupOpen.h"
#include "screens/UI/hud/ViewGameplay.h"

namespace bb {
namespace {

constexpr float RAYS_SECONDS = 5;
constexpr float RAYS_SCALE = 4;
constexpr float RAYS_TURN = -90;

} // namespace

void PopupShowoff::Describe(Type<PopupShowoff>& type) {
    type.Field("Content", &PopupShowoff::Content, Required)
        .Field("_hideButton", &PopupShowoff::_hideButton, Required)
        .Field("_showDuration", &PopupShowoff::_showDuration)
        .Field("_fadeDuration", &PopupShowoff::_fadeDuration)
        .Field("_startScale", &PopupShowoff::_startScale)
        .Field("AutoHidePopup", &PopupShowoff::AutoHidePopup)
        .Field("Title", &PopupShowoff::Title, Required)
        .Field("Image", &PopupShowoff::Image, Required)
        .Field("_rays", &PopupShowoff::_rays, Required);
}

PopupShowoff* PopupShowoff::Setup(const std::string& title, Sprite* sprite) {
    const Popup* popup = PopupOpen::Open("Showoff", {});
    PopupShowoff* showoff = popup ? popup->GetObject().Get<PopupShowoff>() : nullptr;
    if (!showoff) {
        return nullptr;
    }
    // Time stops only after the popup is known to exist, since it is Finish that starts it again.
    Time::SetScale(0);
    showoff->Title->SetText(title);
    showoff->Image->SetSprite(sprite);
    ViewGameplay::ShowPauseButton(false);
    showoff->Reveal();
    return showoff;
}

PopupShowoff* PopupShowoff::SetupLocalized(const std::string& titleKey, Sprite* sprite) {
    return Setup(LocalisationManager::GetTranslation(titleKey), sprite);
}

void PopupShowoff::OnFirstFrame() {
    _hideButton->OnClick.Add(this, &PopupShowoff::Finish);
    _hideButton->GetObject().SetActive(false);
    for (Raycaster* raycaster : Scenes::FindAll<Raycaster>()) {
        // Raycasters that are already off are not recorded, so they are not switched on by mistake
        // later. Those inside a showoff keep working, or its button could not be pressed.
        if (raycaster->IsEnabled() && !raycaster->GetObject().GetInParents<PopupShowoff>()) {
            raycaster->SetEnabled(false);
            _rayCasters.emplace_back(raycaster);
        }
    }
}

void PopupShowoff::OnDestroy() {
    // While another showoff is open, it inherits the list and the raycasters stay off. The last
    // one to go enables them, skipping any destroyed in the meantime.
    PopupShowoff* heir = Other();
    for (Raycaster* raycaster : _rayCasters) {
        if (heir) {
            heir->_rayCasters.emplace_back(raycaster);
        } else if (raycaster) {
            raycaster->SetEnabled(true);
        }
    }
}

void PopupShowoff::Reveal() {
    Content->Alpha = 0;
    Content->GetObject().SetLocalScale(Vec2(_startScale));
    // Time is scaled to 0 here, so every tween of the reveal has to run unscaled or it would never
    // advance.
    TweenAlpha(Content, 1, _fadeDuration).Unscaled().OnComplete(this, &PopupShowoff::AfterFadeIn);
    // Grows for as long as an automatic showing lasts: with a fade of 0.5 and a show time of 2,
    // that is 0.5 + 2 + 0.5 = 3 seconds.
    Tweens::Scale(&Content->GetObject(), 1, 2 * _fadeDuration + _showDuration).Unscaled();
    Tweens::Scale(&_rays->GetObject(), RAYS_SCALE, RAYS_SECONDS).Unscaled();
    Tweens::Rotate(&_rays->GetObject(), RAYS_TURN, RAYS_SECONDS).Unscaled();
    TweenAlpha(_rays, 0, RAYS_SECONDS).Unscaled();
}

void PopupShowoff::AfterFadeIn() {
    // Read only when the fade ends, so a caller can still set it on the object that Setup returns.
    if (AutoHidePopup) {
        TweenAlpha(Content, 0, _fadeDuration).Delay(_showDuration).Unscaled().OnComplete(this, &PopupShowoff::Finish);
    } else {
        _hideButton->GetObject().SetActive(true);
    }
}

void PopupShowoff::Finish() {
    // Marks this one as done before the popup is gone, so that another showoff closing meanwhile
    // does not wait for it or hand it raycasters.
    _finished = true;
    Content->GetObject().SetActive(false);
    if (auto* popup = Get<Popup>()) {
        popup->Hide();
    }
    if (!Other()) {
        Time::SetScale(1);
        ViewGameplay::ShowPauseButton(true);
    }
}

PopupShowoff* PopupShowoff::Other() const {
    for (const Popup* popup : Popup::All()) {
        if (auto* other = popup->GetObject().Get<PopupShowoff>(); other && other != this && !other->_finished) {
            return other;
        }
    }
    return nullptr;
}

} // namespace bb
