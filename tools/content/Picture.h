#pragma once

#include <optional>
#include <string>

namespace bb {

struct PictureOptions {
    // A scene or a template.
    std::string Name;
    std::string File;
    // The stretch of x to show; all of it by default.
    std::optional<float> From;
    std::optional<float> To;
    // Pixels to a world unit; by default whatever gives a picture that is easy to look at.
    std::optional<float> Scale;
    // How long it runs before the picture is taken, for animations and particles.
    double Seconds = 0;
};

// Draws a scene or a template as one PNG. A long level continues in rows, each labelled with its x.
// Answers the program's exit code.
int PictureCommand(const std::string& sourceFolder, const PictureOptions& options);

} // namespace bb
