/*
 * Listens to a skeleton's animation state while enabled and fires the designer events whose names
 * match the incoming one. The base holds this logic, and the two derived kinds only supply the
 * state, from a skeleton in the world or a graphic on a screen.
 */
#include "character/levelfx/SkeletonEventRelay.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "foundation/Utils/FancyLogger.h"
#include "foundation/Utils/LowerCase.h"

namespace bb {

void SkeletonEventRelay::EventStruct::Describe(Type<EventStruct>& type) {
    type.Field("Name", &EventStruct::Name).Field("Event", &EventStruct::Event);
}

void SkeletonEventRelay::Describe(Type<SkeletonEventRelay>& type) {
    type.Field("_events", &SkeletonEventRelay::_events);
}

void SkeletonEventRelay::OnEnable() {
    if (AnimationState* state = State()) {
        state->OnEvent.Add(this, &SkeletonEventRelay::OnEvent);
        Report(" subscribed on <b>");
    }
}

void SkeletonEventRelay::OnDisable() {
    if (AnimationState* state = State()) {
        // State has to give the same state here as in OnEnable, or the handler stays on the
        // earlier one.
        state->OnEvent.Remove(this);
        Report(" unsubscribed on <b>");
    }
}

void SkeletonEventRelay::OnEvent(const TrackEntry&, const std::string& eventName) {
    const std::string name = ToLower(eventName);
    const std::string cause = "</b> by <b>" + name + "</b>";
    // Goes on after a match: with entries "step", an empty name and "jump", an event "Step" fires
    // the first two, in list order.
    for (const EventStruct& entry : _events) {
        Report(" triggered on <b>", cause);
        if (entry.Name.empty() || ToLower(entry.Name) == name) {
            entry.Event();
            Report(" triggered on <b>", cause);
        }
    }
}

void SkeletonEventRelay::Report(std::string_view what, std::string_view ending) const {
    // Taking the type from the object itself makes the log name the derived relay, not this base.
    // The bold tag left open by `what` is closed by `ending`.
    FancyLogger::LogActorsMobsBots(fmt::format("{}{}{}{}", TypeName(typeid(*this)), what, GetObject().Name(), ending));
}

void SkeletonEventRelayForAnimation::Describe(Type<SkeletonEventRelayForAnimation>& type) {
    type.Base<SkeletonEventRelay>().Field("_skeletonAnimation", &SkeletonEventRelayForAnimation::_skeletonAnimation,
                                          Required);
}

AnimationState* SkeletonEventRelayForAnimation::State() const {
    return _skeletonAnimation ? &_skeletonAnimation->State() : nullptr;
}

void SkeletonEventRelayForGraphic::Describe(Type<SkeletonEventRelayForGraphic>& type) {
    type.Base<SkeletonEventRelay>().Field("_skeletonGraphic", &SkeletonEventRelayForGraphic::_skeletonGraphic,
                                          Required);
}

// Null tells OnEnable and OnDisable that there is nothing to listen to.
AnimationState* SkeletonEventRelayForGraphic::State() const {
    return _skeletonGraphic ? &_skeletonGraphic->State() : nullptr;
}

} // namespace bb
