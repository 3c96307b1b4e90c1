#pragma once

#include <array>
#include <string_view>

namespace bb {

// A language's code in the sources, and the text asset that its table is built into.
struct SourceLanguage {
    std::string_view Code;
    std::string_view Asset;
};

inline constexpr std::array<SourceLanguage, 4> SOURCE_LANGUAGES = {{
    {"en", "Language_ENGLISH"},
    {"ro", "Language_ROMANIAN"},
    {"hu", "Language_HUNGARIAN"},
    {"pt", "Language_PORTUGUESE"},
}};

} // namespace bb
