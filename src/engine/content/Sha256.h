#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bb {

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

struct FileDigest {
    std::int64_t Size = 0;
    std::string Sha256;
};

// Of a file streamed through the digest a part at a time, so that it is never held whole. Nothing when it cannot be
// read.
std::optional<FileDigest> Sha256OfFile(const std::string& path);

} // namespace bb
