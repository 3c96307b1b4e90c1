#pragma once

#include <string>

namespace bb {

// Raise it whenever a source would now convert to something else: cached conversions are then made again.
constexpr int SOUND_CONVERTER_VERSION = 2;

// Turns a tune (.abc) or a recipe (.sfx) into an Ogg file of standard loudness and answers its length in seconds.
// The same source always gives the same bytes, and several conversions may run at once. Throws a SoundError when
// the source is at fault or a program fails.
double ConvertSound(const std::string& sourcePath, const std::string& outputPath);

} // namespace bb
