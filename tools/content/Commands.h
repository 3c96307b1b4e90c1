#pragma once

#include <string>

namespace bb {

// The commands of the content tool. Each answers the program's exit code.

// Checks the sources and packs them. After a fault it still packs all that it could make.
int BuildCommand(const std::string& sourceFolder, const std::string& outputFolder);
int CheckCommand(const std::string& sourceFolder);
// Lists the registered types that no content uses.
int UnusedCommand(const std::string& sourceFolder);

} // namespace bb
