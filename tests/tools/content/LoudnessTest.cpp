/*
 * Measures synthetic tones whose loudness and offset can be worked out by hand and compares them
 * with what the sound code reports. Tone builds the waves and Then joins two of them, so that a
 * case can hold a loud stretch followed by a quiet one.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "content/sound/Loudness.h"

namespace bb {
namespace {

// A sine of that pitch and peak, on each channel, then as much silence.
Wave Tone(double hertz, float peak, double seconds, int channels = 1, double silence = 0) {
    Wave wave{channels, {}};
    // SamplesIn counts the samples of all channels together, so it is divided to get frames.
    for (size_t frame = 0, count = wave.SamplesIn(seconds + silence) / channels; frame < count; ++frame) {
        const double time = static_cast<double>(frame) / Wave::RATE;
        const double sample = time < seconds ? peak * std::sin(2 * std::numbers::pi * hertz * time) : 0;
        wave.Samples.insert(wave.Samples.end(), channels, static_cast<float>(sample));
    }
    return wave;
}

Wave Then(Wave first, const Wave& second) {
    // The second wave must have as many channels as the first, whose count is kept.
    first.Samples.insert(first.Samples.end(), second.Samples.begin(), second.Samples.end());
    return first;
}

TEST(LoudnessTest, ASineIsHeardByItsEnergyWeightedForTheEarAndTheQuietPartsAreLeftOut) {
    struct Case {
        const char* What;
        Wave Sound;
        double Loudness;
        double Tolerance = 0.05;
    };
    // A sine of peak 1 has a mean square of 1/2, and 10 * log10(1/2) is -3.01 dB. A second channel
    // doubles the energy and brings it to 0. Were the silent half of a case counted, the reading
    // would drop by another 3.01, far beyond the tolerance of 0.25.
    const double fullScale = -3.01;
    const Case cases[] = {
        {"full scale at 1 kHz", Tone(1000, 1, 3), fullScale},
        {"20 dB down", Tone(1000, 0.1f, 3), fullScale - 20},
        {"on two channels", Tone(1000, 1, 3, 2), fullScale + 3.01},
        {"shorter than a block", Tone(1000, 1, 0.1), fullScale},
        // Only the blocks that lie partly over the end of the tone still count.
        {"then silence", Tone(1000, 1, 3, 1, 3), fullScale, 0.25},
        {"then 30 dB down", Then(Tone(1000, 1, 3), Tone(1000, 0.03f, 3)), fullScale, 0.25},
        {"a low hum", Tone(40, 1, 3), fullScale - 6.3, 0.3},
        {"a high whistle", Tone(8000, 1, 3), fullScale + 3.3, 0.3},
    };
    for (const Case& tone : cases) {
        EXPECT_NEAR(HeardLoudness(tone.Sound), tone.Loudness, tone.Tolerance) << tone.What;
    }
    EXPECT_EQ(HeardLoudness(Tone(1000, 0, 1)), -INFINITY);
    EXPECT_EQ(HeardLoudness(Wave{}), -INFINITY);
}

TEST(LoudnessTest, TheOffsetIsTheMeanOfTheSamples) {
    Wave raised = Tone(1000, 0.5f, 1);
    for (float& sample : raised.Samples) {
        // The tone has 1000 whole cycles, which average to zero, so the shift alone remains.
        sample += 0.25f;
    }
    EXPECT_NEAR(Offset(raised), 0.25, 1e-4);
    EXPECT_NEAR(Offset(Tone(1000, 1, 1)), 0, 1e-4);
    EXPECT_EQ(Offset(Wave{}), 0);
}

} // namespace
} // namespace bb
