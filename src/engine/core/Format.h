#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace bb {

std::string FormatTextWith(std::string_view pattern, fmt::format_args args);

// Fills a pattern that comes from content or a translation, such as "x{0}" or "{0:02}:{1:02}".
// A faulty pattern is logged and answered as it stands.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FormatTextWith(pattern, fmt::make_format_args(args...));
}

} // namespace bb
