#include "engine/device/DeviceIdentity.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/storage/Files.h"

namespace bb {

std::string DeviceIdentifier() {
    return Md5Hex("brambloks " + Files::Read("/etc/machine-id").value_or(""));
}

std::string Md5Hex(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace bb
