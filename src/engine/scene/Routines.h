#pragma once

#include "engine/scene/Routine.h"

namespace bb {

class Component;

// Steps the running routines, once a frame, in the order they were started.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);
    static void ResumeDue();
    static void Clear();

private:
    static void Step(RoutineState& state);
};

} // namespace bb
