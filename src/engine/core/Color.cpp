/*
 * Parses a hex colour by packing its digits into one 32-bit number, then slicing out four
 * channels.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

namespace bb {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping early means that some character is not a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Opaque unless stated: "#ff0000" becomes 0xff0000ff.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace bb
