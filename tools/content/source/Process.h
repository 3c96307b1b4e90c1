#pragma once

#include <string>
#include <vector>

namespace bb {

// Runs a program from the search path, without a shell, and answers what it wrote to standard output and standard
// error. Throws a std::runtime_error when it fails. Safe to call from any thread.
std::string RunProgram(std::vector<std::string> commandLine);

} // namespace bb
