/*
 * Turns names inside the data folder into full paths, with a folder given to Set taking precedence
 * over a temporary one.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/storage/TemporaryFolder.h"

namespace bb {
namespace {

constexpr const char* FOLDER_NAME = "brambloks";

std::string chosen;

const std::string& Root() {
    if (!chosen.empty()) {
        return chosen;
    }
    // Made at the first lookup that finds nothing chosen, so a process that calls Set beforehand
    // never creates it.
    static const TemporaryFolder temporary;
    return temporary.Path();
}

std::filesystem::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

} // namespace

void DataFolder::Set(std::string path) {
    chosen = std::move(path);
}

std::string DataFolder::Path(std::string_view relative) {
    if (relative.empty()) {
        return Root();
    }
    return Root() + "/" + std::string(relative);
}

std::string DataFolder::UserDefault() {
    const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // An unset variable arrives as an empty path, which is not absolute, so it takes the fallback
    // just as a relative one does.
    if (dataHome.is_absolute()) {
        return dataHome / FOLDER_NAME;
    }
    return FromEnvironment("HOME") / ".local" / "share" / FOLDER_NAME;
}

} // namespace bb
