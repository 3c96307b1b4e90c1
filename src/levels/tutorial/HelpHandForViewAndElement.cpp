/*
 * Places a copy of the hand template on a list screen's tile and records the hint when the tile is
 * tapped. The view's events drive it: an instantiated tile may become the chosen one, and a
 * destroyed tile leads to ForgetElement, after which OnUpdate removes the hand. The chosen tile,
 * its button and the hand are held apart, because the hand goes at the tap while the tile stays
 * chosen.
 */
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

void HelpHandForViewAndElement::OnWake() {
    // On an object without such a view nothing is subscribed, and no hand appears.
    _view = Get<IHelpHandView>();
}

void HelpHandForViewAndElement::OnEnable() {
    if (_view) {
        _view->OnElementInstantiated.Add(this, &HelpHandForViewAndElement::OnElementInstantiated);
        _view->OnElementDestroyed.Add(this, &HelpHandForViewAndElement::ForgetElement);
    }
}

void HelpHandForViewAndElement::OnDisable() {
    if (_view) {
        _view->OnElementInstantiated.Remove(this);
        _view->OnElementDestroyed.Remove(this);
    }
    // The button may outlive this component's enabled time, so its click handler is taken off as
    // well.
    ForgetElement();
    DeleteHand();
}

void HelpHandForViewAndElement::OnUpdate() {
    if (!_element || !_elementRT) {
        DeleteHand();
    } else if (_handRT) {
        // The hand is not a child of the button, so it has to be moved along with it each frame.
        _handRT->SetPosition(_elementRT->Position());
    }
}

void HelpHandForViewAndElement::OnElementInstantiated(IHelpHandElement& element) {
    const auto* tile = dynamic_cast<Component*>(&element);
    // An outfit's tile stands for no possession of its own.
    const bool isOwned =
        dynamic_cast<const IPossession*>(element.Info()) && PossessionManager::Held(element.Info()) != 0;
    // The first tile to pass wins, as a set _element turns later ones away. A tile must also be a
    // Component, since its object's parent is needed below.
    if (_element || !tile || !element.GetButton() || element.IsLocked() || !_handTemplate || !isOwned) {
        return;
    }
    _element = &element;
    _elementRT = element.GetButton();
    _elementRT->OnClick.Add(this, &HelpHandForViewAndElement::OnElementSelected);
    // The hand goes beside the grid rather than into it, so it does not become one of the grid's
    // children.
    const Object* grid = tile->GetObject().Parent();
    MakeHand(grid ? grid->Parent() : nullptr);
}

void HelpHandForViewAndElement::OnElementSelected() {
    if (_elementRT) {
        _elementRT->OnClick.Remove(this);
    }
    // With _setHelpInfo at 2, an amount of 1 rises to 2 and an amount of 3 stays, unless forced,
    // when it drops to 2.
    if (PossessionManager::Instance && (_setHelpValueForced || PossessionManager::Held(_helpInfo) < _setHelpInfo)) {
        PossessionManager::Instance->SetPossession(_helpInfo, _setHelpInfo);
    }
    // _element is left set, so no other tile gets a hand until ForgetElement has run.
    DeleteHand();
    _onElementSelected();
}

void HelpHandForViewAndElement::MakeHand(Object* parent) {
    // Keeps it to one hand at a time.
    DeleteHand();
    PossessionSetActiveByAmount& display = Instantiate(*_handTemplate, parent);
    _handRT = &display.GetObject();
    _handRT->SetName(_handTemplate->GetObject().Name() + " Element");
    _handRT->SetLocalScale({1, 1});
    _handRT->SetPosition(_elementRT->Position());
    display.SetValue(_helpInfo);
    if (auto* canvas = _handRT->Get<Canvas>()) {
        canvas->OverrideSorting = false;
    }
}

void HelpHandForViewAndElement::ForgetElement() {
    _element = nullptr;
    if (Button* button = std::exchange(_elementRT, nullptr)) {
        button->OnClick.Remove(this);
    }
}

void HelpHandForViewAndElement::DeleteHand() {
    // The reference is emptied first, so a repeated call finds nothing to destroy.
    if (Object* hand = std::exchange(_handRT, nullptr)) {
        hand->Destroy();
    }
}

} // namespace bb
