#pragma once

#include <map>
#include <string>

#include "engine/animation/skeleton/KeyLine.h"
#include "engine/animation/skeleton/Pose.h"

namespace bb {

// One animation of a skeleton: lines of keys for its bones and slots, and named events.
struct Animation {
    static constexpr float DEFAULT_MIX = 0.1f;

    // Overwrites what it has keys for, and leaves the rest of the pose alone.
    void Apply(Pose& pose, float time, bool loop) const;

    std::string Name;
    float Duration = 1;
    // The seconds it takes to blend in from the animation before it.
    float Mix = DEFAULT_MIX;
    // By bone index.
    std::map<int, std::vector<std::pair<float BonePose::*, NumberKeys>>> BoneKeys;
    // By slot index.
    std::map<int, NameKeys> ShowKeys;
    std::map<int, NumberKeys> AlphaKeys;
    NameKeys Events;
};

} // namespace bb
