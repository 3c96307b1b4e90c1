#include "levels/tutorial/HelpHandForViewAndElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Possession/PossessionSetActive.h"
#include "levels/tutorial/HelpInfo.h"
#include "levels/tutorial/IHelpHand.h"

namespace bb {

void HelpHandForViewAndElement::Describe(Type<HelpHandForViewAndElement>& type) {
    type.Field("_handTemplate", &HelpHandForViewAndElement::_handTemplate)
        .Field("_helpInfo", &HelpHandForViewAndElement::_helpInfo, Required)
        .Field("_setHelpInfo", &HelpHandForViewAndElement::_setHelpInfo)
        .Field("_setHelpValueForced", &HelpHandForViewAndElement::_setHelpValueForced)
        .Field("_onElementSelected", &HelpHandForViewAndElement::_onElementSelected);
}

void HelpHandForViewAndElement::OnEnable() {
    if (auto* view = Get<IHelpHandView>()) {
        view->OnElementInstantiated.Add(this, &HelpHandForViewAndElement::OnElementInstantiated);
        view->OnElementDestroyed.Add(this, &HelpHandForViewAndElement::ForgetElement);
    }
}

void HelpHandForViewAndElement::OnDisable() {
    if (auto* view = Get<IHelpHandView>()) {
        view->OnElementInstantiated.Remove(this);
        view->OnElementDestroyed.Remove(this);
    }
    ForgetElement();
    DeleteHand();
}

void HelpHandForViewAndElement::OnUpdate() {
    if (!_button) {
        DeleteHand();
    } else if (_hand) {
        _hand->SetPosition(_button->Position());
    }
}

void HelpHandForViewAndElement::OnElementInstantiated(IHelpHandElement& element) {
    const auto* tile = dynamic_cast<Component*>(&element);
    // An outfit's tile stands for no possession of its own.
    const bool isOwned =
        dynamic_cast<const IPossession*>(element.Info()) && PossessionManager::Held(element.Info()) != 0;
    if (_button || !tile || !element.GetButton() || element.IsLocked() || !_handTemplate || !isOwned) {
        return;
    }
    _button = element.GetButton();
    _button->OnClick.Add(this, &HelpHandForViewAndElement::OnElementSelected);
    const Object* grid = tile->GetObject().Parent();
    MakeHand(grid ? grid->Parent() : nullptr);
}

void HelpHandForViewAndElement::OnElementSelected() {
    if (_button) {
        _button->OnClick.Remove(this);
    }
    if (PossessionManager::Instance && (_setHelpValueForced || PossessionManager::Held(_helpInfo) < _setHelpInfo)) {
        PossessionManager::Instance->SetPossession(_helpInfo, _setHelpInfo);
    }
    DeleteHand();
    _onElementSelected();
}

void HelpHandForViewAndElement::MakeHand(Object* parent) {
    DeleteHand();
    PossessionSetActiveByAmount& display = Instantiate(*_handTemplate, parent);
    _hand = &display.GetObject();
    _hand->SetName(_handTemplate->GetObject().Name() + " Element");
    _hand->SetLocalScale({1, 1});
    _hand->SetPosition(_button->Position());
    display.SetValue(_helpInfo);
    if (auto* canvas = _hand->Get<Canvas>()) {
        canvas->OverrideSorting = false;
    }
}

void HelpHandForViewAndElement::ForgetElement() {
    if (Button* button = std::exchange(_button, nullptr)) {
        button->OnClick.Remove(this);
    }
}

void HelpHandForViewAndElement::DeleteHand() {
    if (Object* hand = std::exchange(_hand, nullptr)) {
        hand->Destroy();
    }
}

} // namespace bb
