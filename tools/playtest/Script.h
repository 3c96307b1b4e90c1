#pragma once

#include <string>
#include <vector>

#include "playtest/Step.h"

namespace bb {

// A line that has been understood and is ready to be played.
struct ScriptLine {
    // "file:number: text", for the report when it fails.
    std::string Origin;
    Step Play;
};

// All the lines of a file, with what it includes. Throws a UsageError that names the line at fault.
std::vector<ScriptLine> ReadScript(const std::string& path);

// The same for one line of standard input, whose includes are found from the working directory.
std::vector<ScriptLine> ReadTypedLine(const std::string& text, int number);

} // namespace bb
