/*
 * Raises one event from a list on each Trigger. An empty list does nothing, and a single event is
 * raised in either mode.
 */
#include "screens/UI/ScheduledDesignerEvents.h"

#include "engine/core/Random.h"

namespace bb {

void ScheduledDesignerEvents::Describe(Type<ScheduledDesignerEvents>& type) {
    type.Field("_mode", &ScheduledDesignerEvents::_mode)
        .Field("_events", &ScheduledDesignerEvents::_events)
        .Field("_current", &ScheduledDesignerEvents::_current)
        .Action("Trigger", &ScheduledDesignerEvents::Trigger);
}

void ScheduledDesignerEvents::Trigger() {
    const int count = static_cast<int>(_events.size());
    if (count == 0) {
        return;
    }
    if (count == 1) {
        _events.front()();
    } else if (_mode == Mode::Random) {
        _events[Random::Range(0, count)]();
    } else {
        // The clamp covers an index set in content beyond the list: with 3 events and _current at
        // 7, the last event is raised and the next index is 0.
        _events[Clamp(_current, 0, count - 1)]();
        _current = _current >= count - 1 ? 0 : _current + 1;
    }
}

} // namespace bb
