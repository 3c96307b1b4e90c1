#pragma once

#include <string_view>

namespace bb {

class LevelInfo;
class Object;
class SoundGroup;

// The steps that the level buttons share.
class LevelStart {
public:
    // The pulse, the sound and the report that go with choosing a level on the map, which is then unloaded.
    static void LeaveMap(const LevelInfo& level, SoundGroup* sound, Object& button);
    static void Report(std::string_view event, const LevelInfo* level);
    // Not as a replay. Nothing without a level manager.
    static void Play(LevelInfo* level);
};

} // namespace bb
