/*
 * Turns designer events into overrides of a day-night cycle's light, each giving the colour to
 * fade to and whether the clock stays off. Without a cycle the events do nothing.
 */
#include "character/levelfx/DayNightAgent.h"

#include "engine/scene/Scene.h"

namespace bb {

void DayNightAgent::Describe(Type<DayNightAgent>& type) {
    type.Field("_caveColor", &DayNightAgent::_caveColor)
        .Field("_cycle", &DayNightAgent::_cycle)
        .Action("EnterCave", &DayNightAgent::EnterCave)
        .Action("ExitCave", &DayNightAgent::ExitCave)
        .Action("ExitCaveFixedColor", &DayNightAgent::ExitCaveFixedColor);
}

void DayNightAgent::EnterCave() {
    if (!_cycle) {
        return;
    }
    if (_cycle->isDisabled) {
        // Has to come before OverrideLight, whose fade changes the tint that is remembered here
        // for ExitCaveFixedColor.
        _cycle->GetCurrentFixedDayColor();
    }
    _cycle->OverrideLight(_caveColor, true);
}

void DayNightAgent::ExitCave() {
    if (_cycle) {
        _cycle->OverrideLight(_cycle->CurrentDayTimeColor(), false);
    }
}

void DayNightAgent::ExitCaveFixedColor() {
    if (_cycle) {
        _cycle->OverrideLight(_cycle->GetOutsideTempColor(), true);
    }
}

void DayNightAgent::OnFirstFrame() {
    if (!_cycle) {
        _cycle = Scenes::FindFirst<DayNightCycle>();
    }
}

} // namespace bb
