/*
 * Shows a countdown in place of an ad and reports on closing whether it ran out. ShowFakeAd opens
 * the popup and hands the callback to Setup, which starts the countdown; Close passes on the
 * result.
 */
#include "screens/UI/popups/PopupFakeAd.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/UI/PopupOpen.h"

namespace bb {
namespace {

constexpr Color RED{1, 0, 0, 1};

} // namespace

void PopupFakeAd::Describe(Type<PopupFakeAd>& type) {
    type.Field("_popup", &PopupFakeAd::_popup, Required)
        .Field("_button", &PopupFakeAd::_button, Required)
        .Field("_text", &PopupFakeAd::_text, Required)
        .Field("_x", &PopupFakeAd::_x, Required)
        .Action("Setup", +[](PopupFakeAd& ad, float seconds) { ad.Setup(seconds, nullptr); });
}

void PopupFakeAd::ShowFakeAd(float seconds, Callback result) {
    const Popup* popup = PopupOpen::Open("Fake Ad", {.BackButton = true, .Overlay = true});
    // If the popup or its component is missing, the callback is dropped without being called.
    if (auto* ad = popup ? popup->GetObject().Get<PopupFakeAd>() : nullptr) {
        ad->Setup(seconds, std::move(result));
    }
}

void PopupFakeAd::Setup(float seconds, Callback result) {
    // Setup can run again on the same popup, so the old countdown and click handler go first;
    // otherwise one click would call Close twice.
    Tweens::Kill(this);
    _button->OnClick.Remove(this);
    _button->OnClick.Add(this, &PopupFakeAd::Close);
    Result = std::move(result);
    _completed = false;
    _text->GetObject().SetActive(true);
    _x->Tint = RED;
    // The cast drops the fraction, so the last second shows 0.
    const auto showLeft = [this](float left) { _text->SetText(std::to_string(static_cast<int>(left))); };
    showLeft(seconds);
    Tweens::Value(this, seconds, 0, seconds, showLeft).SetEase(Ease::Linear).OnComplete(this, [this] {
        _completed = true;
        _x->Tint = Color::White();
    });
}

void PopupFakeAd::Close() {
    // Works on a copy, because the callback may start another ad and so replace Result while it is
    // running.
    if (const Callback result = Result) {
        result(_completed);
    }
    _popup->Hide();
}

} // namespace bb
