#pragma once

#include "character/levelfx/DayNightCycle.h"

namespace bb {

// Lets designer events darken the daylight for a cave and bring it back.
class DayNightAgent final : public Component {
public:
    static void Describe(Type<DayNightAgent>& type);

    void EnterCave();
    // Back to the clock's colour, and the clock colours the light again.
    void ExitCave();
    // Back to the colour from before the cave, for a level whose clock does not colour the light.
    void ExitCaveFixedColor();

private:
    void OnFirstFrame() override;

    Color _caveColor;
    // The first one found, when none is given.
    Ref<DayNightCycle> _cycle;
};

} // namespace bb
