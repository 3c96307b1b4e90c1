#include "engine/render/gl/CompilerCode.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <sys/mman.h>

namespace bb {
namespace {

constexpr std::string_view COMPILER_LIBRARY = "libLLVM";

bool OfCompiler(const std::string& path) {
    const std::size_t name = path.rfind('/');
    return path.compare(name == std::string::npos ? 0 : name + 1, COMPILER_LIBRARY.size(), COMPILER_LIBRARY) == 0;
}

} // namespace

std::size_t GiveBackCompilerCode() {
    std::ifstream maps("/proc/self/maps");
    std::size_t given = 0;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        std::string path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const std::size_t dash = range.find('-');
        // Code that cannot be written to holds the file's own bytes, which are read again when next used; the
        // library's other parts hold what was written at loading.
        if (dash == std::string::npos || permissions != "r-xp" || !OfCompiler(path)) {
            continue;
        }
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        void* pages = reinterpret_cast<void*>(start); // NOLINT(performance-no-int-to-ptr)
        if (madvise(pages, end - start, MADV_DONTNEED) == 0) {
            given += end - start;
        }
    }
    return given;
}

} // namespace bb
