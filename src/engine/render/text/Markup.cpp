/*
 * Turns UTF-8 text into styled letters or bare text by consuming a view from its front. Each round
 * first tries to take a known tag and otherwise takes at least one byte, so the loops end on
 * malformed input too. ParseMarkup and StripMarkup share TakeTag and therefore agree on what a tag
 * is.
 */
#include "engine/render/text/Markup.h"

#include <algorithm>
#include <array>
#include <bit>

namespace bb {
namespace {

constexpr char32_t UNREADABLE = U'?';
constexpr std::string_view COLOR_TAG = "color=";

struct NamedColor {
    std::string_view Name;
    std::string_view Hex;
};

constexpr std::array<NamedColor, 9> NAMED_COLORS{{{"black", "#000000"},
                                                  {"blue", "#0000ff"},
                                                  {"cyan", "#00ffff"},
                                                  {"green", "#00ff00"},
                                                  {"orange", "#ff8000"},
                                                  {"purple", "#a020f0"},
                                                  {"red", "#ff0000"},
                                                  {"white", "#ffffff"},
                                                  {"yellow", "#ffff00"}}};

struct Tag {
    enum class Kind { Bold, EndBold, Tint, EndTint, LineBreak };
    Kind What;
    Color Tint{};
};

// Names must match exactly, including case. An empty result tells the caller to treat the bracket
// as ordinary text.
std::optional<Tag> ReadTag(std::string_view name) {
    if (name == "b" || name == "/b") {
        return Tag{name == "b" ? Tag::Kind::Bold : Tag::Kind::EndBold};
    }
    if (name == "br" || name == "/color") {
        return Tag{name == "br" ? Tag::Kind::LineBreak : Tag::Kind::EndTint};
    }
    if (!name.starts_with(COLOR_TAG)) {
        return std::nullopt;
    }
    const std::string_view value = name.substr(COLOR_TAG.size());
    // A known name is swapped for its hex form, so red is read as #ff0000; other values go to
    // FromHex as written.
    const auto* named = std::ranges::find(NAMED_COLORS, value, &NamedColor::Name);
    const std::optional<Color> color = Color::FromHex(named == NAMED_COLORS.end() ? value : named->Hex);
    return color ? std::optional(Tag{Tag::Kind::Tint, *color}) : std::nullopt;
}

// Removes the tag that the text begins with, if it begins with one.
std::optional<Tag> TakeTag(std::string_view& text) {
    // The text must not be empty. In "<3 <b>" the first bracket pairs with the last, "3 <b" is no
    // tag, and so "<" becomes a letter while <b> is still found later.
    const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
    const std::optional<Tag> tag = end == std::string_view::npos ? std::nullopt : ReadTag(text.substr(1, end - 1));
    if (tag) {
        text.remove_prefix(end + 1);
    }
    return tag;
}

// The leading one bits of the first byte give the sequence's length. For C3 A9 that is 2: the lead
// leaves 3, and 3 * 64 + 41 = 233, which is é. The text must not be empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A stray continuation byte or an impossible lead costs one byte and yields one question mark.
    if (length == 1 || length > 4) {
        return UNREADABLE;
    }
    char32_t code = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in place and starts the next letter: C3 followed
        // by "a" gives "?a".
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return UNREADABLE;
        }
        code = (code << 6U) | (static_cast<unsigned char>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    return code;
}

} // namespace

std::vector<StyledLetter> ParseMarkup(std::string_view text) {
    std::vector<StyledLetter> letters;
    // The bottom entry is never popped, so back() is valid and means no tint. Closing an inner
    // colour brings back the outer one.
    std::vector<std::optional<Color>> tints{std::nullopt};
    // A count rather than a flag, so that y stays bold in <b><b>x</b>y</b>.
    int boldDepth = 0;
    while (!text.empty()) {
        const std::optional<Tag> tag = TakeTag(text);
        if (!tag || tag->What == Tag::Kind::LineBreak) {
            letters.push_back({tag ? U'\n' : TakeCodePoint(text), boldDepth > 0, tints.back()});
        } else if (tag->What == Tag::Kind::Bold) {
            ++boldDepth;
        } else if (tag->What == Tag::Kind::EndBold) {
            // A surplus </b> must not cancel a later <b>.
            boldDepth = std::max(0, boldDepth - 1);
        } else if (tag->What == Tag::Kind::Tint) {
            tints.emplace_back(tag->Tint);
        } else if (tints.size() > 1) {
            tints.pop_back();
        }
    }
    return letters;
}

std::vector<StyledLetter> ParsePlainText(std::string_view text) {
    std::vector<StyledLetter> letters;
    while (!text.empty()) {
        letters.push_back({TakeCodePoint(text), false, std::nullopt});
    }
    return letters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<Tag> tag = TakeTag(text);
        if (!tag) {
            // Bytes are copied without decoding, so longer sequences pass through whole and
            // malformed ones unchanged.
            plain += text.front();
            text.remove_prefix(1);
        } else if (tag->What == Tag::Kind::LineBreak) {
            plain += '\n';
        }
    }
    return plain;
}

} // namespace bb
