/*
 * Runs the sound programs and passes samples to and from sox through raw files in a temporary
 * folder. Each workshop has a folder of its own, which lasts as long as the object, so several can
 * work at once.
 */
#include "SoundWorkshop.h"

#include <cstdlib>
#include <filesystem>

#include "../source/Process.h"
#include "SoundError.h"

namespace bb {

namespace {

constexpr const char* OGG_QUALITY = "3";

// Raw samples have no header, so sox must be told their format just before each file name.
void AppendRawFile(std::vector<std::string>& commandLine, const std::string& file, int channels) {
    commandLine.insert(commandLine.end(),
                       {"-t", "f32", "-r", std::to_string(Wave::RATE), "-c", std::to_string(channels), file});
}

// -R seeds noise and dither, and the Ogg serial number, the same way every time.
std::vector<std::string> Sox() {
    return {"sox", "-R", "-V1"};
}

} // namespace

SoundWorkshop::SoundWorkshop() : _folder(std::filesystem::temp_directory_path() / "brambloks-sound-XXXXXX") {
    // Replaces the X's in place, so _folder then holds the real name.
    if (mkdtemp(_folder.data()) == nullptr) {
        throw SoundError("could not make the folder " + _folder);
    }
}

SoundWorkshop::~SoundWorkshop() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::string SoundWorkshop::Run(const std::vector<std::string>& commandLine, int line) {
    try {
        return RunProgram(commandLine);
    } catch (const std::runtime_error& failure) {
        throw SoundError(failure.what(), line);
    }
}

Wave SoundWorkshop::ApplyEffects(const Wave& input, const std::vector<std::string>& effects, int line) const {
    std::vector<std::string> commandLine = Sox();
    if (input.Samples.empty()) {
        // With -n sox reads no file, and the first effect has to make the sound.
        commandLine.insert(commandLine.end(), {"-r", std::to_string(Wave::RATE), "-n"});
    } else {
        input.WriteRaw(File("dry.raw"));
        AppendRawFile(commandLine, File("dry.raw"), input.Channels);
    }
    AppendRawFile(commandLine, File("wet.raw"), input.Channels);
    // Sox expects the effects after the output file.
    commandLine.insert(commandLine.end(), effects.begin(), effects.end());
    Run(commandLine, line);
    return Wave::ReadRaw(File("wet.raw"), input.Channels);
}

void SoundWorkshop::Encode(const Wave& wave, const std::string& oggFile) const {
    wave.WriteRaw(File("final.raw"));
    std::vector<std::string> commandLine = Sox();
    AppendRawFile(commandLine, File("final.raw"), wave.Channels);
    commandLine.insert(commandLine.end(),
                       {"-t", "vorbis", "-C", OGG_QUALITY, "--comment", "", std::filesystem::absolute(oggFile)});
    Run(commandLine);
}

} // namespace bb
