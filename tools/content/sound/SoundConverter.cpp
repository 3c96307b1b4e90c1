#include "SoundConverter.h"

#include <algorithm>

#include "SoundError.h"
#include "SoundSources.h"

namespace bb {

namespace {

// The root mean square that the loudest stretch of a sound is given.
struct LoudnessTarget {
    double WindowSeconds;
    float Level;
};

constexpr LoudnessTarget LOOP_LOUDNESS{3, 0.11f};
constexpr LoudnessTarget ONE_SHOT_LOUDNESS{0.1, 0.18f};
constexpr float HIGHEST_PEAK = 0.9f;
constexpr float SILENCE = 1e-5f;

void Normalise(Wave& wave, LoudnessTarget target) {
    const float peak = wave.Peak();
    if (peak < SILENCE) {
        throw SoundError("the sound is silent");
    }
    wave.Amplify(std::min(target.Level / wave.Loudness(target.WindowSeconds), HIGHEST_PEAK / peak));
}

} // namespace

double ConvertSound(const std::string& sourcePath, const std::string& outputPath) {
    const SoundWorkshop workshop;
    const auto render = sourcePath.ends_with(".abc") ? RenderTune : RenderRecipe;
    auto [wave, loops] = render(sourcePath, workshop);
    if (loops) {
        Normalise(wave, {std::min(wave.Seconds(), LOOP_LOUDNESS.WindowSeconds), LOOP_LOUDNESS.Level});
    } else {
        wave.TrimTail();
        Normalise(wave, ONE_SHOT_LOUDNESS);
    }
    workshop.Encode(wave, outputPath);
    return wave.Seconds();
}

} // namespace bb
