/*
 * Switches a row of visuals on or off, one after another on a timer. SetAmount stores the amount
 * and restarts the Reveal routine, which walks the whole row and compares each index with that
 * amount. OnEnable feeds SetAmount from the bound value.
 */
#include "screens/UI/widgets/CompletionDisplay.h"

#include "foundation/Utils/Extensions.h"

namespace bb {

void CompletionDisplay::Describe(Type<CompletionDisplay>& type) {
    type.Field("_startOnEnable", &CompletionDisplay::_startOnEnable)
        .Field("_value", &CompletionDisplay::_value)
        .Field("_template", &CompletionDisplay::_template)
        .Field("_delay", &CompletionDisplay::_delay)
        .Field("_intervals", &CompletionDisplay::_intervals)
        .Field("_visuals", &CompletionDisplay::_visuals)
        .Action("SetAmount", &CompletionDisplay::SetAmount);
}

void CompletionDisplay::SetAmount(int amount) {
    _amount = amount;
    // A reveal still running would go on switching visuals alongside the new one.
    StopAllRoutines();
    if (IsActiveAndEnabled()) {
        Start(Reveal());
    }
}

void CompletionDisplay::OnEnable() {
    if (!std::exchange(_first, false) && _startOnEnable && _value) {
        SetAmount(_value->Value());
    }
}

Routine CompletionDisplay::Reveal() {
    co_await Seconds(_delay);
    for (int i = 0; i < static_cast<int>(_visuals.size()); ++i) {
        const std::vector<Ref<Object>>& objects = _visuals[i].Objects;
        // With an amount of 2 and four visuals, indices 0 and 1 go on and 2 and 3 go off, each at
        // its own turn.
        Extensions::SetActive(objects, i < _amount);
        if (_template && !objects.empty() && objects.front()) {
            Object& copy = Instantiate(*_template, objects.front());
            copy.SetLocalPosition({0, 0});
            copy.SetLocalRotation(0);
            copy.SetLocalScale({1, 1});
        }
        co_await Seconds(_intervals);
    }
}

} // namespace bb
