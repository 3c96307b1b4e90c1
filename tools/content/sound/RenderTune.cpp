/*
 * Renders a tune by running other programs in turn: abc2midi makes a MIDI file, fluidsynth plays
 * it into raw stereo samples, and for a loop mftext tells how long the tune is as written. A
 * jingle skips that last step and is mixed down to mono.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "SoundError.h"
#include "SoundSources.h"

namespace bb {

namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// Has to match the resolution of the MIDI file, since WrittenSeconds divides its ticks by this.
constexpr long TICKS_PER_QUARTER = 480;
constexpr long TICKS_PER_SIXTEENTH = TICKS_PER_QUARTER / 4;
constexpr double MICROSECOND = 1e-6;

long NumberAt(const std::string& text, size_t position) {
    return std::strtol(text.c_str() + position, nullptr, 10);
}

bool IsJingle(const std::string& file) {
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        // The line must match exactly; even a trailing space makes the tune a loop.
        if (line == "R:jingle") {
            return true;
        }
    }
    return false;
}

// abc2midi carries on after a fault, a bar of the wrong length included, and only says "... in line-char 7-2 : why".
void RejectComplaints(const std::string& output) {
    const std::string marker = " in line-char ";
    const size_t complaint = output.find(marker);
    if (complaint == std::string::npos) {
        return;
    }
    // From "in line-char 7-2 : why" this takes "why" as the reason and 7 as the line, since the
    // number ends at the hyphen. Only the first complaint is reported.
    const size_t reason = output.find(": ", complaint) + 2;
    throw SoundError(output.substr(reason, output.find('\n', reason) - reason),
                     static_cast<int>(NumberAt(output, complaint + marker.size())));
}

// The length of the tune as written, closing rests included. Each track ends a few ticks after its last bar.
double WrittenSeconds(const std::string& midiFile) {
    const std::string listing = SoundWorkshop::Run({"mftext", midiFile});
    const std::string tempoMarker = "quarter-note=";
    const std::string timeMarker = "Time=";
    const std::string endMarker = "end of track";

    long ticks = 0;
    for (size_t end = listing.find(endMarker); end != std::string::npos; end = listing.find(endMarker, end + 1)) {
        // The nearest time before an end marker is that track's end, and the longest track counts.
        ticks = std::max(ticks, NumberAt(listing, listing.rfind(timeMarker, end) + timeMarker.size()));
    }
    // Rounding down to a sixteenth removes the extra ticks: 7683 becomes 7680, or 16 quarters,
    // which last 8 s at 500000 microseconds each.
    ticks -= ticks % TICKS_PER_SIXTEENTH;

    const size_t tempo = listing.find(tempoMarker);
    if (tempo == std::string::npos) {
        throw SoundError("the tune has no tempo");
    }
    const double quarterSeconds = static_cast<double>(NumberAt(listing, tempo + tempoMarker.size())) * MICROSECOND;
    return quarterSeconds * static_cast<double>(ticks) / TICKS_PER_QUARTER;
}

} // namespace

RenderedSound RenderTune(const std::string& file, const SoundWorkshop& workshop) {
    const std::string midi = workshop.File("tune.mid");
    const std::string raw = workshop.File("tune.raw");
    // Complaints are looked at before the file is, as they say more about what went wrong.
    RejectComplaints(SoundWorkshop::Run({"abc2midi", std::filesystem::absolute(file), "-o", midi}));
    if (!std::filesystem::exists(midi)) {
        throw SoundError("there is no tune: one starts with the line X:1");
    }

    SoundWorkshop::Run({"fluidsynth", "-niq", "--gain=0.3", "--chorus=0", "-o", "synth.dynamic-sample-loading=1", "-r",
                        std::to_string(Wave::RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi});
    Wave wave = Wave::ReadRaw(raw, 2);
    if (IsJingle(file)) {
        wave.MixDownToMono();
        return {std::move(wave), false};
    }
    wave.WrapTail(WrittenSeconds(midi));
    return {std::move(wave), true};
}

} // namespace bb
