/*
 * Opens a zip archive read-only, checks each member name once on opening, and hands out whole
 * members as byte strings under the names that the static functions build.
 */
#include "engine/content/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include "engine/content/ContentError.h"

namespace bb {
namespace {

// 256 MiB. Read compares it with the size the archive states before it allocates a buffer of that
// size.
constexpr zip_uint64_t MAX_MEMBER_BYTES = 256ULL << 20U;

// The added slashes let one search find '..' at the start, middle or end: 'a/..' becomes '/a/../'
// and matches, while 'a..b' does not.
bool ClimbsOut(std::string_view member) {
    return member.starts_with('/') || fmt::format("/{}/", member).find("/../") != std::string::npos;
}

} // namespace

// zip_discard closes the archive without writing anything back.
Bundle::Bundle(const std::string& path) : _archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard) {
    if (!_archive) {
        throw ContentError(fmt::format("{} is not a bundle", path));
    }
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(_archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* member = zip_get_name(_archive.get(), index, ZIP_FL_ENC_RAW);
        if (member == nullptr || ClimbsOut(member)) {
            throw ContentError(fmt::format("{} holds an unsafe name", path));
        }
    }
}

std::string Bundle::Read(const std::string& member) const {
    zip_stat_t status;
    if (zip_stat(_archive.get(), member.c_str(), ZIP_FL_ENC_RAW, &status) != 0 || status.size > MAX_MEMBER_BYTES) {
        throw ContentError(fmt::format("'{}' is missing from its bundle", member));
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), status.index, 0),
                                                                 &zip_fclose);
    std::string bytes(status.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) {
        throw ContentError(fmt::format("'{}' is damaged", member));
    }
    return bytes;
}

// The folder keeps a scene and an asset of one name apart: 'scenes/x' and 'assets/x' can share a
// bundle.
std::string Bundle::EntryMember(EntryKind kind, std::string_view name) {
    return fmt::format("{}/{}", kind == EntryKind::Scene ? "scenes" : "assets", name);
}

std::string Bundle::MediaMember(std::string_view assetName) {
    return fmt::format("media/{}", assetName);
}

} // namespace bb
