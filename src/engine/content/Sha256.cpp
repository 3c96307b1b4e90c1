#include "engine/content/Sha256.h"

#include <array>
#include <cstdio>
#include <memory>

#include <fmt/format.h>
// The digest's own functions rather than the general interface: that one starts the library's providers and reads its
// configuration, which holds 2 MiB more memory for the whole run, for the one digest the game takes.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

namespace bb {
namespace {

constexpr std::size_t PART_BYTES = std::size_t{1} << 16;

std::string Hex(const std::array<unsigned char, SHA256_DIGEST_LENGTH>& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256_CTX context;
    SHA256_Init(&context);
    SHA256_Update(&context, bytes.data(), bytes.size());
    SHA256_Final(digest.data(), &context);
    return Hex(digest);
}

std::optional<FileDigest> Sha256OfFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    SHA256_CTX context;
    if (!file || SHA256_Init(&context) != 1) {
        return std::nullopt;
    }
    FileDigest result;
    std::array<char, PART_BYTES> part;
    for (std::size_t count = 0; (count = std::fread(part.data(), 1, part.size(), file.get())) > 0;) {
        SHA256_Update(&context, part.data(), count);
        result.Size += static_cast<std::int64_t>(count);
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (std::ferror(file.get()) != 0 || SHA256_Final(digest.data(), &context) != 1) {
        return std::nullopt;
    }
    result.Sha256 = Hex(digest);
    return result;
}

} // namespace bb
