#pragma once

#include <string>
#include <string_view>

namespace bb {

// Small flags and dates by key, kept as one flat object in the data folder's "preferences.json".
// The file is read at first use. A key holds an integer or a text; asking for the other kind gives the fallback.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // Writes the file if anything has changed; never over a damaged file that could not be set aside. The game also
    // does so when it is paused and when it quits.
    static bool Save();

    // Forgets unsaved changes and reads the file again. A damaged file is logged and set aside.
    static void Load();
};

} // namespace bb
