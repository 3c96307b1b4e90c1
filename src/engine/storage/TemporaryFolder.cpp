/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace bb {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "brambloks-XXXXXX") {
    // mkdtemp fills in the X's in place, so _path then names the real folder.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace bb
