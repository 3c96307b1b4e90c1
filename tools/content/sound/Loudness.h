#pragma once

#include "Wave.h"

namespace bb {

// Every sound is built this loud, whether it repeats or not: how loud it is in the game is decided where it is played.
constexpr double STANDARD_LOUDNESS = -20;
// Quieter than this is taken for silence.
constexpr double INAUDIBLE_LOUDNESS = -70;

// How loud a sound is heard, in decibels of full scale: its energy weighted as the ear hears it (low notes count for
// less, high ones a little more), over blocks of 0.4 s that overlap by three quarters, leaving out the silent blocks
// and then those more than 10 dB below the rest. A full-scale 1 kHz sine on one channel measures -3.01, and the
// channels' energies add up. A sound shorter than a block is one block. Silence is minus infinity.
double HeardLoudness(const Wave& wave);

// The mean of the samples: how far the sound sits off centre, as a share of full scale.
double Offset(const Wave& wave);

} // namespace bb
