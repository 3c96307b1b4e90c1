#pragma once

#include "engine/core/EnumNames.h"

namespace bb {

// What a character is doing.
enum class ActorState {
    Idle = 0,
    Run = 10,
    Sprint = 15,
    Slowed = 20,
    SpeedBoost = 25,
    Pelliknado = 30,
    Jump = 100,
    Fall = 110,
    Land = 120,
    Slide = 200,
    Glide = 210,
    Attack = 300,
    Slam = 400,
    Impact = 410,
    Hit = 500,
    Climb = 600,
    Swing = 700,
    Swim = 800,
    Die = 900,
    Lose = 910,
    Win = 990,
    Dead = Lose,
    // Never a controller's state: these only choose how Lose is shown.
    DeadBoulder = 911,
    DeadSpikes = 912,
    DeadTooFar = 913,
    None = 999,
};

template <>
inline constexpr int ENUM_LIMIT<ActorState> = 1000;

} // namespace bb
