#include "engine/content/Sha256.h"

#include <array>
#include <cstdio>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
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
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return Hex(digest);
}

std::optional<FileDigest> Sha256OfFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    FileDigest result;
    std::array<char, PART_BYTES> part;
    for (std::size_t count = 0; (count = std::fread(part.data(), 1, part.size(), file.get())) > 0;) {
        EVP_DigestUpdate(context.get(), part.data(), count);
        result.Size += static_cast<std::int64_t>(count);
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (std::ferror(file.get()) != 0 || EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) != 1) {
        return std::nullopt;
    }
    result.Sha256 = Hex(digest);
    return result;
}

} // namespace bb
