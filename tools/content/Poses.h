#pragma once

#include <string>
#include <vector>

namespace bb {

struct PosesOptions {
    std::string Skeleton;
    std::string File;
    // All of them when empty.
    std::vector<std::string> Animations;
    // Worn together, later ones over earlier ones.
    std::vector<std::string> Skins;
    int Frames = 4;
};

// Draws moments of a skeleton's animations side by side as one PNG. Answers the exit code.
int PosesCommand(const std::string& sourceFolder, const PosesOptions& options);

} // namespace bb
