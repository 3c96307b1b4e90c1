/*
 * Turns a source into a file named after a digest, and looks for that name before converting.
 * ConvertedPicture() and ConvertedSound() work out the name and pass Obtain() the work to do.
 * Changed content gets a new name, so a finished file need not be compared with its source.
 */
#include "content/source/MediaCache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "content/sound/SoundConverter.h"
#include "content/sound/SoundError.h"
#include "content/source/Process.h"
#include "content/source/SourceError.h"
#include "content/source/Svg.h"
#include "engine/content/Sha256.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace bb {

MediaCache::MediaCache(std::string folder) : _folder(std::move(folder)) {
    if (const char* shared = std::getenv("BRAMBLOKS_MEDIA_CACHE")) {
        _folder = shared;
    }
}

std::string MediaCache::ConvertedPicture(const std::string& file, const Svg& svg) const {
    try {
        return Obtain(Sha256(svg.Text) + ".png", [&](const std::string& png) {
            const TemporaryFolder scratch;
            const std::string source = scratch.Path() + "/picture.svg";
            // The stream is a temporary, closed at the end of this statement, so the program finds
            // the file complete.
            std::ofstream(source) << svg.Text;
            RunProgram({"rsvg-convert", "--width", std::to_string(svg.PixelWidth()), "--height",
                        std::to_string(svg.PixelHeight()), "--output", png, source});
        });
    } catch (const std::runtime_error& error) {
        throw SourceError(file, 1, error.what());
    }
}

MediaCache::Sound MediaCache::ConvertedSound(const std::string& file, std::string_view text) const {
    const std::string kind = std::filesystem::path(file).extension();
    // A new converter version or another extension gives another key, though the text is the same.
    const std::string key = Sha256(fmt::format("{}{}\n{}", SOUND_CONVERTER_VERSION, kind, text));
    try {
        // The length is written last, so it vouches for the sound as well.
        const std::string lengthPath = Obtain(key + ".length", [&](const std::string& path) {
            const std::string ogg = path + ".ogg";
            const double length = ConvertSound(file, ogg);
            // If the work stops between this and the length, the length is missing and the sound
            // is made again.
            std::filesystem::rename(ogg, fmt::format("{}/{}.ogg", _folder, key));
            std::ofstream(path) << length;
        });
        return {fmt::format("{}/{}.ogg", _folder, key),
                std::strtod(Files::Read(lengthPath).value_or("").c_str(), nullptr)};
    } catch (const SoundError& error) {
        throw SourceError(file, error.Line, error.what());
    } catch (const std::runtime_error& error) {
        throw SourceError(file, 1, error.what());
    }
}

std::string MediaCache::Obtain(const std::string& name, const std::function<void(const std::string&)>& make) const {
    std::string path = fmt::format("{}/{}", _folder, name);
    if (!Files::Exists(path)) {
        std::filesystem::create_directories(_folder);
        // The thread's number keeps makers at work at the same time off each other's file, and the
        // rename shows the result only when it is whole. If `make` throws, nothing appears under
        // the final name.
        const std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
        make(temporary);
        std::filesystem::rename(temporary, path);
    }
    return path;
}

} // namespace bb
