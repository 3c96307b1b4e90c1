#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bb {

// The folder that holds everything the game keeps between runs.
// Until one is chosen it is a fresh temporary folder that goes with the process, so a test never touches real saves.
class DataFolder {
public:
    // No file that the game keeps comes near this size, so one past it is damaged.
    static constexpr std::size_t LARGEST_FILE = 64 << 20;

    static void Set(std::string path);

    // The path of the folder itself, or of something in it ("Saves/GM").
    static std::string Path(std::string_view relative = {});

    // Where this user's data belongs when nothing else is asked for.
    static std::string UserDefault();
};

} // namespace bb
