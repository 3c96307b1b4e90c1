/*
 * Writes a line to standard error, then hands it with its markup intact to the listeners of
 * OnLine. Colour tags are converted in one left-to-right scan with a stack, so that closing an
 * inner colour restores the outer one.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <vector>

#include <unistd.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace bb {
namespace {

constexpr std::string_view COLOUR_TAG = "<color=";
constexpr const char* DEFAULT_COLOUR = "\033[39m";

std::string ColourEscape(std::string_view name) {
    static const std::map<std::string_view, int> NAMED = {{"red", 91},  {"green", 92}, {"yellow", 93},
                                                          {"blue", 94}, {"cyan", 96},  {"white", 97}};
    if (const auto colour = Color::FromHex(name)) {
        return fmt::format("\033[38;2;{};{};{}m", RoundToInt(colour->R * 255), RoundToInt(colour->G * 255),
                           RoundToInt(colour->B * 255));
    }
    const auto named = NAMED.find(name);
    return named == NAMED.end() ? DEFAULT_COLOUR : fmt::format("\033[{}m", named->second);
}

} // namespace

void Log::Write(LogLevel level, const std::string& line) {
    // Asked once, at the first write; the answer holds for the rest of the run.
    static const bool terminal = isatty(STDERR_FILENO);
    const char* prefix = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%s\n", prefix, terminal ? ForTerminal(line).c_str() : line.c_str());
    OnLine(level, line);
}

std::string Log::ForTerminal(std::string_view line) {
    std::string result;
    std::vector<std::string> colours{DEFAULT_COLOUR};
    while (!line.empty()) {
        // Without a closing '>', find gives npos and adding 1 wraps to 0, so the tag is empty and
        // the '<' is copied as plain text.
        const std::string_view tag = line.front() == '<' ? line.substr(0, line.find('>') + 1) : "";
        if (tag == "<b>" || tag == "</b>") {
            result += tag == "<b>" ? "\033[1m" : "\033[22m";
        } else if (tag.starts_with(COLOUR_TAG)) {
            // For "<color=red>" the length is 11 - 7 - 1 = 3, which leaves "red".
            colours.push_back(ColourEscape(tag.substr(COLOUR_TAG.size(), tag.size() - COLOUR_TAG.size() - 1)));
            result += colours.back();
        } else if (tag == "</color>" && colours.size() > 1) {
            // The default colour at the bottom is never popped, so back() stays valid; a surplus
            // closing tag is printed as written.
            colours.pop_back();
            result += colours.back();
        } else {
            result += line.front();
            line.remove_prefix(1);
            continue;
        }
        line.remove_prefix(tag.size());
    }
    return result + "\033[0m";
}

} // namespace bb
