#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace bb {

struct StyledLetter {
    char32_t Code = 0;
    bool Bold = false;
    std::optional<Color> Tint;
};

// Reads UTF-8 text with the tags <b>, <color=name>, <color=#rrggbb[aa]> and <br>. Anything else between angle brackets
// is ordinary text.
std::vector<StyledLetter> ParseMarkup(std::string_view text);
// Reads UTF-8 text in which nothing is a tag.
std::vector<StyledLetter> ParsePlainText(std::string_view text);
// The text as a reader sees it: tags removed, <br> as a line feed.
std::string StripMarkup(std::string_view text);

} // namespace bb
