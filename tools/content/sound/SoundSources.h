#pragma once

#include <string>

#include "SoundWorkshop.h"
#include "Wave.h"

namespace bb {

// A source turned into samples, not yet brought to the standard loudness.
struct RenderedSound {
    Wave Sound;
    bool Loops = false;
};

// Plays an ABC tune on the General MIDI instruments. A tune is a stereo loop at one tempo, exactly as long as it is
// written; with the header line "R:jingle" it is a mono sound that plays once and rings out.
RenderedSound RenderTune(const std::string& file, const SoundWorkshop& workshop);

// Synthesises a recipe, a mono sound written one step a line ("#" starts a comment):
//   synth ...      a layer: a chain of sox effects that starts by making a sound; layers are added together
//   mix ...        a chain of sox effects applied to all the layers above
//   loop SECONDS   the sound repeats with this length; whatever is longer is cross-faded into its start
RenderedSound RenderRecipe(const std::string& file, const SoundWorkshop& workshop);

} // namespace bb
