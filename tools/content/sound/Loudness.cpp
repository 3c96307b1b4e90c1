/*
 * Measures loudness in the manner of ITU-R BS.1770, and also the constant offset of a wave. Each
 * channel passes through two filters and is squared, and the channels' energies are summed per
 * frame. Those are averaged over overlapping blocks, which pass two gates, a fixed one and one
 * relative to what the first let through.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace bb {

namespace {

constexpr double BLOCK_SECONDS = 0.4;
constexpr int STEPS_IN_BLOCK = 4;
constexpr double SILENT_BLOCK = INAUDIBLE_LOUDNESS;
constexpr double BELOW_THE_REST = 10;
// Makes a full-scale 1 kHz sine, which the weighting lifts a little, measure its own mean square.
constexpr double WEIGHTING_OFFSET = -0.691;

// Coefficients are scaled so that the one for the current output is 1, which is why the designs
// below divide by a0.
struct Biquad {
    double B0, B1, B2, A1, A2;
};

// The ear's weighting: a shelf that lifts what is above about 1.7 kHz by 4 dB, then a high-pass at about 38 Hz. Both
// are designed from their analogue forms at the wave's rate.
Biquad HighShelf() {
    constexpr double corner = 1681.974450955533;
    constexpr double lift = 3.999843853973347;
    constexpr double q = 0.7071752369554196;
    // The tangent makes up for the way the bilinear transform squeezes frequencies, so the corner
    // lands where it should.
    const double k = std::tan(std::numbers::pi * corner / Wave::RATE);
    // The gain is 1 at 0 Hz and rises to this at the top, about 1.58 for 4 dB.
    const double high = std::pow(10, lift / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad LowCut() {
    constexpr double corner = 38.13547087602444;
    constexpr double q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * corner / Wave::RATE);
    const double a0 = 1 + k / q + k * k;
    // The terms 1, -2, 1 cancel a constant signal, so an offset adds nothing once the filter has
    // settled.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

void Filter(std::vector<double>& signal, const Biquad& f) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : signal) {
        const double y = f.B0 * sample + f.B1 * x1 + f.B2 * x2 - f.A1 * y1 - f.A2 * y2;
        // The older values shift first, and the sample is overwritten last because x1 needs the
        // unfiltered input.
        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        sample = y;
    }
}

// The weighted energy of each frame, all channels together.
std::vector<double> WeightedEnergy(const Wave& wave) {
    const auto channels = static_cast<size_t>(wave.Channels);
    const size_t frames = wave.Samples.size() / channels;
    std::vector<double> energy(frames);
    std::vector<double> channel(frames);
    for (size_t c = 0; c < channels; ++c) {
        for (size_t i = 0; i < frames; ++i) {
            channel[i] = wave.Samples[i * channels + c];
        }
        Filter(channel, HighShelf());
        Filter(channel, LowCut());
        for (size_t i = 0; i < frames; ++i) {
            energy[i] += channel[i] * channel[i];
        }
    }
    return energy;
}

// A mean square of 0 gives minus infinity, which is above no level, so digital silence never
// passes a gate.
double Decibels(double meanSquare) {
    return WEIGHTING_OFFSET + 10 * std::log10(meanSquare);
}

// The mean of those blocks that are louder than the level.
double MeanAbove(const std::vector<double>& blocks, double level) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
        if (Decibels(block) > level) {
            sum += block;
            ++count;
        }
    }
    // Averages energy, not decibels. Every block that passes is positive, so 0 can only mean that
    // none did.
    return count == 0 ? 0 : sum / count;
}

} // namespace

double HeardLoudness(const Wave& wave) {
    const std::vector<double> energy = WeightedEnergy(wave);
    const size_t step = static_cast<size_t>(std::lround(BLOCK_SECONDS * Wave::RATE)) / STEPS_IN_BLOCK;
    std::vector<double> steps;
    // Summing quarter blocks first lets neighbouring blocks share them: 10 steps give 7 blocks. A
    // last step that is not full is dropped.
    for (size_t start = 0; start + step <= energy.size(); start += step) {
        steps.push_back(std::accumulate(energy.begin() + start, energy.begin() + start + step, 0.0));
    }

    std::vector<double> blocks;
    if (steps.size() < STEPS_IN_BLOCK) {
        blocks.push_back(energy.empty() ? 0 : std::accumulate(energy.begin(), energy.end(), 0.0) / energy.size());
    }
    for (size_t first = 0; first + STEPS_IN_BLOCK <= steps.size(); ++first) {
        blocks.push_back(std::accumulate(steps.begin() + first, steps.begin() + first + STEPS_IN_BLOCK, 0.0) /
                         static_cast<double>(step * STEPS_IN_BLOCK));
    }

    const double loud = MeanAbove(blocks, SILENT_BLOCK);
    if (loud == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    // With a first mean of -20 the second gate is -30; with -65 it stays at -70 rather than
    // falling to -75. The loudest block always passes, so this mean is never 0.
    return Decibels(MeanAbove(blocks, std::max(SILENT_BLOCK, Decibels(loud) - BELOW_THE_REST)));
}

double Offset(const Wave& wave) {
    if (wave.Samples.empty()) {
        return 0;
    }
    return std::accumulate(wave.Samples.begin(), wave.Samples.end(), 0.0) / static_cast<double>(wave.Samples.size());
}

} // namespace bb
