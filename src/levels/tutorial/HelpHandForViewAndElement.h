#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Button;
class HelpInfo;
class IHelpHandElement;
class IHelpHandView;
class PossessionSetActiveByAmount;

// Points a hand at the first usable tile of the list screen on its object, until the player taps that tile.
class HelpHandForViewAndElement final : public Component {
public:
    static void Describe(Type<HelpHandForViewAndElement>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnElementInstantiated(IHelpHandElement& element);
    void OnElementSelected();
    void MakeHand(Object* parent);
    void ForgetElement();
    void DeleteHand();

    Ref<PossessionSetActiveByAmount> _handTemplate;
    Ref<HelpInfo> _helpInfo;
    // The amount that the tap brings the hint up to or, when forced, sets it to.
    int _setHelpInfo = 0;
    bool _setHelpValueForced = false;
    DesignerEvent _onElementSelected;
    Ref<IHelpHandView> _view;
    // The chosen tile, and its button, on which the hand is kept.
    Ref<IHelpHandElement> _element;
    Ref<Button> _elementRT;
    Ref<Object> _handRT;
};

} // namespace bb
