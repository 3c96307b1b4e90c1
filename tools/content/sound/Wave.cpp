/*
 * Moves sounds between raw float files and memory, and edits the interleaved samples in place. The
 * editing methods measure time through SamplesIn(), which answers whole frames, so that cutting,
 * wrapping and fading keep the channels lined up. Nothing here clips: Add() and Amplify() may take
 * samples past full scale, and Peak() tells how far.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "SoundError.h"

namespace bb {

namespace {

// With a peak of 0.5, a tail at or below 0.002 is cut.
constexpr float INAUDIBLE_SHARE_OF_PEAK = 0.004f;
constexpr double OPENING_FADE_SECONDS = 0.002;
constexpr double CLOSING_FADE_SECONDS = 0.005;
// Below the lowest note that is played, and quick enough to bring a short sound back to the centre within it.
constexpr double CENTRING_CORNER_HERTZ = 20;

} // namespace

Wave Wave::ReadRaw(const std::string& file, int channels) {
    // Opened at its end, so that tellg() gives the size in bytes; bytes that do not fill a last
    // float are left out.
    std::ifstream input(file, std::ios::binary | std::ios::ate);
    if (!input) {
        throw SoundError("could not read " + file);
    }
    Wave wave{channels, std::vector<float>(static_cast<size_t>(input.tellg()) / sizeof(float))};
    input.seekg(0);
    input.read(reinterpret_cast<char*>(wave.Samples.data()),
               static_cast<std::streamsize>(wave.Samples.size() * sizeof(float)));
    return wave;
}

void Wave::WriteRaw(const std::string& file) const {
    std::ofstream output(file, std::ios::binary);
    output.write(reinterpret_cast<const char*>(Samples.data()),
                 static_cast<std::streamsize>(Samples.size() * sizeof(float)));
    // Flushing first brings out a failure that buffering would hide; a file that did not open
    // fails here too.
    if (!output.flush()) {
        throw SoundError("could not write " + file);
    }
}

double Wave::Seconds() const {
    return static_cast<double>(Samples.size()) / (RATE * Channels);
}

size_t Wave::SamplesIn(double seconds) const {
    // Rounds to frames before multiplying by the channels: 0.002 s of stereo is 88.2, so 88 frames
    // and 176 samples.
    return static_cast<size_t>(std::llround(seconds * RATE) * Channels);
}

void Wave::Add(const Wave& other) {
    Samples.resize(std::max(Samples.size(), other.Samples.size()));
    for (size_t i = 0; i < other.Samples.size(); ++i) {
        Samples[i] += other.Samples[i];
    }
}

void Wave::MixDownToMono() {
    const auto channels = static_cast<size_t>(Channels);
    std::vector<float> mono(Samples.size() / channels);
    for (size_t i = 0; i < mono.size() * channels; ++i) {
        mono[i / channels] += Samples[i] / static_cast<float>(Channels);
    }
    Samples = std::move(mono);
    Channels = 1;
}

void Wave::Centre(bool repeats) {
    // The share of the output kept from one frame to the next, about 0.997. A steady offset makes
    // no difference between frames, and so dies away.
    const double keep = std::exp(-2 * std::numbers::pi * CENTRING_CORNER_HERTZ / RATE);
    const auto channels = static_cast<size_t>(Channels);
    for (size_t channel = 0; channel < channels && channel < Samples.size(); ++channel) {
        // A repeating sound is filtered twice over, and the first pass only settles the filter.
        double input = repeats ? Samples[Samples.size() - channels + channel] : 0;
        double output = 0;
        for (int pass = repeats ? 0 : 1; pass < 2; ++pass) {
            for (size_t i = channel; i < Samples.size(); i += channels) {
                output = Samples[i] - input + keep * output;
                // Must be taken before the sample is overwritten, as the next step needs the
                // unfiltered one.
                input = Samples[i];
                if (pass == 1) {
                    Samples[i] = static_cast<float>(output);
                }
            }
        }
    }
}

void Wave::TrimTail() {
    const float inaudible = Peak() * INAUDIBLE_SHARE_OF_PEAK;
    // The `<=` lets a silent sound, whose peak is 0, be cut down to nothing.
    while (!Samples.empty() && std::abs(Samples.back()) <= inaudible) {
        Samples.pop_back();
    }
    // The cut may have stopped inside a frame.
    Samples.resize(Samples.size() - Samples.size() % static_cast<size_t>(Channels));

    const size_t opening = std::min(Samples.size(), SamplesIn(OPENING_FADE_SECONDS));
    for (size_t i = 0; i < opening; ++i) {
        Samples[i] *= static_cast<float>(i) / static_cast<float>(opening);
    }
    const size_t closing = std::min(Samples.size(), SamplesIn(CLOSING_FADE_SECONDS));
    for (size_t i = 0; i < closing; ++i) {
        Samples[Samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(closing);
    }
}

void Wave::WrapTail(double seconds) {
    const size_t length = SamplesIn(seconds);
    for (size_t i = length; length > 0 && i < Samples.size(); ++i) {
        // With a length of 4, samples 4 and 8 both land on 0. A shorter sound skips this and is
        // padded with silence below.
        Samples[i % length] += Samples[i];
    }
    Samples.resize(length);
}

void Wave::CrossFadeTail(double seconds) {
    const size_t length = std::min(SamplesIn(seconds), Samples.size());
    const size_t overlap = std::min(length, Samples.size() - length);
    for (size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // The first sample comes wholly from what followed the cut, so the repeat runs on without
        // a jump. The squares of the two gains add up to 1, which keeps the loudness even.
        Samples[i] = Samples[i] * std::sqrt(share) + Samples[length + i] * std::sqrt(1 - share);
    }
    Samples.resize(length);
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Wave::Amplify(float gain) {
    for (float& sample : Samples) {
        sample *= gain;
    }
}

} // namespace bb
