#pragma once

#include <string>
#include <string_view>

namespace bb {

// The same on every run on this machine, and no clue to the machine's own id.
std::string DeviceIdentifier();
// 32 lower-case hexadecimal digits. For identifiers only: it is no protection against forgery.
std::string Md5Hex(std::string_view text);

} // namespace bb
