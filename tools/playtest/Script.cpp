/*
 * Turns script text into a flat list of steps, with included lines standing where their include
 * stood. Files and typed lines go through the same ReadLine, which parses at once, so a mistake
 * anywhere in a script shows before its first step is played.
 */
#include "playtest/Script.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "playtest/Words.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_INCLUDE_DEPTH = 16;

// Looks beside the including file and then in each folder above it, so "lib/boot.play" is found from any depth.
fs::path FindInclude(const fs::path& includer, const std::string& name) {
    // Stops before the root folder itself: for /a/b/c.play it tries /a/b and /a, but not /.
    for (fs::path folder = fs::absolute(includer).parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::is_regular_file(folder / name)) {
            return (folder / name).lexically_normal();
        }
    }
    // Left as it was written, so opening it tries the working directory, and an error shows the
    // name from the script.
    return name;
}

// Gathers lines from files that may include one another.
class Reader {
public:
    std::vector<ScriptLine> Lines;

    void ReadFile(const fs::path& path) {
        std::ifstream file(path);
        // On some platforms a directory opens as a stream without an error, so it is ruled out by
        // name.
        if (!file || fs::is_directory(path)) {
            throw UsageError(fmt::format("cannot read {}", path.string()));
        }
        // Counts the files now open, not all those read, so one file may be included many times in
        // turn.
        if (++_depth > MAX_INCLUDE_DEPTH) {
            throw UsageError("scripts include each other without end");
        }
        std::string text;
        for (int number = 1; std::getline(file, text); ++number) {
            ReadLine(path, number, text);
        }
        --_depth;
    }

    void ReadLine(const fs::path& path, int number, const std::string& text) {
        const std::string origin = fmt::format("{}:{}: {}", path.string(), number, text);
        try {
            Words words(text);
            if (words.TakeIf("include")) {
                ReadFile(FindInclude(path, words.TakeName("a file")));
            } else if (!words.AtEnd()) {
                Lines.push_back({origin, ParseStep(words)});
            }
            words.ExpectEnd();
        } catch (const UsageError& error) {
            // Each including line adds its own origin in front, so the message leads from the
            // outermost file to the line at fault.
            throw UsageError(fmt::format("{}\n  {}", origin, error.what()));
        }
    }

private:
    int _depth = 0;
};

} // namespace

std::vector<ScriptLine> ReadScript(const std::string& path) {
    Reader reader;
    reader.ReadFile(path);
    // A member is not moved by a plain return, which would copy all the steps.
    return std::move(reader.Lines);
}

std::vector<ScriptLine> ReadTypedLine(const std::string& text, int number) {
    Reader reader;
    reader.ReadLine("stdin", number, text);
    return std::move(reader.Lines);
}

} // namespace bb
