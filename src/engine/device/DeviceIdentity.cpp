#include "engine/device/DeviceIdentity.h"

#include <array>

#include <fmt/format.h>
// As for the bundles' digest: the general interface would start the whole library for one small digest.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include "engine/storage/Files.h"

namespace bb {

std::string DeviceIdentifier() {
    return Md5Hex("brambloks " + Files::Read("/etc/machine-id").value_or(""));
}

std::string Md5Hex(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    MD5(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace bb
