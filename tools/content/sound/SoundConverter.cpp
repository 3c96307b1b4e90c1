/*
 * Renders a tune or a recipe, centres it, trims it unless it loops, and encodes it at standard
 * loudness.
 */
#include "SoundConverter.h"

#include <algorithm>
#include <cmath>

#include "Loudness.h"
#include "SoundError.h"
#include "SoundSources.h"

namespace bb {

namespace {

constexpr float HIGHEST_PEAK = 0.9f;

void Normalise(Wave& wave) {
    const double loudness = HeardLoudness(wave);
    // The negated test also catches a loudness that is not a number.
    if (!(loudness > INAUDIBLE_LOUDNESS)) {
        throw SoundError("the sound is silent");
    }
    const auto gain = static_cast<float>(std::pow(10, (STANDARD_LOUDNESS - loudness) / 20));
    // The peak limit wins over the standard loudness: a peak of 0.3 allows a gain of 3 at most.
    wave.Amplify(std::min(gain, HIGHEST_PEAK / wave.Peak()));
}

} // namespace

double ConvertSound(const std::string& sourcePath, const std::string& outputPath) {
    const SoundWorkshop workshop;
    const auto render = sourcePath.ends_with(".abc") ? RenderTune : RenderRecipe;
    auto [wave, loops] = render(sourcePath, workshop);
    wave.Centre(loops);
    if (!loops) {
        wave.TrimTail();
    }
    Normalise(wave);
    workshop.Encode(wave, outputPath);
    return wave.Seconds();
}

} // namespace bb
