#pragma once

#include <string>
#include <vector>

#include "Wave.h"

namespace bb {

// Runs the outside sound programs for one build, in a temporary folder that goes when the build ends.
class SoundWorkshop {
public:
    SoundWorkshop();
    ~SoundWorkshop();
    SoundWorkshop(const SoundWorkshop&) = delete;
    SoundWorkshop& operator=(const SoundWorkshop&) = delete;

    std::string File(const std::string& name) const { return _folder + "/" + name; }

    // Answers the program's output; a failure is blamed on the given line of the source.
    static std::string Run(const std::vector<std::string>& commandLine, int line = 1);

    // Passes a sound through a chain of sox effects. With an empty sound the chain must make its own.
    Wave ApplyEffects(const Wave& input, const std::vector<std::string>& effects, int line = 1) const;

    void Encode(const Wave& wave, const std::string& oggFile) const;

private:
    std::string _folder;
};

} // namespace bb
