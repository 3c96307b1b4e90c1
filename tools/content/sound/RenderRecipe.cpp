/*
 * Builds a sound by applying the lines of a recipe in order, each to what the lines above have
 * left. A line is split into words, its arguments are checked against the permitted words, and
 * only then does the workshop pass them to sox. Errors carry the number of the line at fault.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "SoundError.h"
#include "SoundSources.h"

namespace bb {

namespace {

// Some sox effects write files or load code, so a recipe may only use these words besides numbers.
constexpr auto KNOWN_WORDS = std::to_array<std::string_view>(
    {"synth",     "sine",       "square",    "triangle",  "sawtooth", "trapezium", "exp",  "pluck",   "whitenoise",
     "pinknoise", "brownnoise", "amod",      "fmod",      "mix",      "fade",      "q",    "h",       "t",
     "l",         "p",          "gain",      "pad",       "repeat",   "reverse",   "bend", "tremolo", "lowpass",
     "highpass",  "bandpass",   "equalizer", "overdrive", "flanger",  "phaser",    "echo", "reverb"});

// Leaves room for the sum of the layers, which sox would clip at full scale.
constexpr float LAYER_GAIN = 0.2f;

// The shapes that sox plays as a constant at full scale when they fall in a smooth exponential sweep ("880/110").
constexpr auto SHAPES_THAT_CANNOT_FALL_SMOOTHLY =
    std::to_array<std::string_view>({"square", "triangle", "sawtooth", "trapezium", "exp"});

// Without a # the search gives npos and the whole line is kept. Blank lines and pure comments give
// no words, and RenderRecipe skips them.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

void RejectUnknownWords(const std::vector<std::string>& words, int line) {
    for (const std::string& word : words) {
        // Covers ranges, times and units too, such as 880-110, 0:01 or 1k. A word with any other
        // character must match the list as a whole.
        const bool isNumber = word.find_first_not_of("0123456789.,:/+-%qk") == std::string::npos;
        if (!isNumber && std::ranges::find(KNOWN_WORDS, word) == KNOWN_WORDS.end()) {
            throw SoundError("\"" + word + "\" is not an effect that a recipe may use", line);
        }
    }
}

// True for "880/110": the first number stops at the slash, the second uses up the rest, and 110 is
// below 880. "110/880" rises and "880" has no slash, so both are false.
bool FallsSmoothly(const std::string& word) {
    char* slash = nullptr;
    const double from = std::strtod(word.c_str(), &slash);
    if (slash == word.c_str() || *slash != '/') {
        return false;
    }
    char* end = nullptr;
    const double to = std::strtod(slash + 1, &end);
    return end != slash + 1 && *end == '\0' && to < from;
}

// Gives those shapes the stepped exponential sweep ("880-110") instead, which falls as written.
std::vector<std::string> WithFallingSweepsThatSound(std::vector<std::string> words) {
    bool cannotFallSmoothly = false;
    for (std::string& word : words) {
        // The latest word that starts with a letter decides for the numbers after it. In "synth 1
        // square 880/110" the sweep becomes 880-110, while after sine it stays as it is. The cast
        // is needed because isalpha is undefined for negative values.
        if (std::isalpha(static_cast<unsigned char>(word.front()))) {
            cannotFallSmoothly =
                std::ranges::find(SHAPES_THAT_CANNOT_FALL_SMOOTHLY, word) != SHAPES_THAT_CANNOT_FALL_SMOOTHLY.end();
        } else if (cannotFallSmoothly && FallsSmoothly(word)) {
            word[word.find('/')] = '-';
        }
    }
    return words;
}

void ApplyStep(RenderedSound& result, const std::vector<std::string>& words, const SoundWorkshop& workshop, int line) {
    const std::string& step = words.front();
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    RejectUnknownWords(arguments, line);
    // A word that is no number reads as 0, so "synth sine 440" is turned away below for lack of a
    // length.
    const double seconds = arguments.empty() ? 0 : std::strtod(arguments.front().c_str(), nullptr);
    if ((step == "synth" || step == "loop") && seconds <= 0) {
        throw SoundError(step + " needs a length in seconds", line);
    }

    if (step == "synth") {
        // An empty wave makes the workshop start sox without input. The words go in whole because
        // synth is itself the name of the effect, whereas mix passes on only its arguments.
        Wave layer = workshop.ApplyEffects({}, WithFallingSweepsThatSound(words), line);
        layer.Amplify(LAYER_GAIN);
        result.Sound.Add(layer);
    } else if (result.Sound.Samples.empty()) {
        throw SoundError("a recipe starts with a synth line", line);
    } else if (step == "mix") {
        result.Sound = workshop.ApplyEffects(result.Sound, arguments, line);
    } else if (step == "loop") {
        result.Sound.CrossFadeTail(seconds);
        result.Loops = true;
    } else {
        throw SoundError("a line starts with synth, mix or loop, not \"" + step + "\"", line);
    }
}

} // namespace

RenderedSound RenderRecipe(const std::string& file, const SoundWorkshop& workshop) {
    std::ifstream input(file);
    if (!input) {
        throw SoundError("could not read " + file);
    }
    RenderedSound result;
    int line = 0;
    for (std::string text; std::getline(input, text);) {
        // Skipped lines count too, so that an error points to the right place in the file.
        ++line;
        const std::vector<std::string> words = Words(text);
        if (!words.empty()) {
            ApplyStep(result, words, workshop, line);
        }
    }
    return result;
}

} // namespace bb
