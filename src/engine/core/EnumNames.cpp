/*
 * Turns a spelled-out list of enum values into pairs of number and name, which the lookups scan in
 * either direction. Numbers come from an entry's position, counting from zero, so unnamed entries
 * are counted but not stored.
 */
#include "engine/core/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace bb {
namespace {

// Turns "top-left" into "TopLeft" and leaves "TopLeft" as it is, so Find accepts both spellings.
std::string FromKebabCase(std::string_view name) {
    std::string result;
    bool startsWord = true;
    for (const char letter : name) {
        if (letter != '-') {
            result += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        }
        startsWord = letter == '-';
    }
    return result;
}

} // namespace

// The spelling ends in "[Values = <bb::E::First, (bb::E)1, bb::E::Third>]": an unnamed value is written as a cast.
EnumNames::EnumNames(std::string_view spelling) {
    // Cuts everything up to and including "= <", then the closing ">]".
    spelling.remove_prefix(spelling.find("= <") + 3);
    spelling.remove_suffix(2);
    for (int value = 0; !spelling.empty(); ++value) {
        const std::string_view entry = spelling.substr(0, spelling.find(", "));
        // Keeps what follows the last colon or bracket: "bb::E::First" gives "First", while
        // "(bb::E)1" gives "1", which the test below drops.
        const std::string_view name = entry.substr(entry.find_last_of(":)") + 1);
        if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) && name.front() != '-') {
            _entries.emplace_back(value, name);
        }
        // The last entry has no separator after it, so the cut is limited to what remains.
        spelling.remove_prefix(std::min(spelling.size(), entry.size() + 2));
    }
}

std::optional<int> EnumNames::Find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, FromKebabCase(name), &std::pair<int, std::string>::second);
    return found == _entries.end() ? std::nullopt : std::optional(found->first);
}

std::string EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(_entries, value, &std::pair<int, std::string>::first);
    // A value without a name is shown as its number.
    return found == _entries.end() ? std::to_string(value) : found->second;
}

bool EnumNames::IsDefined(int value) const {
    return std::ranges::find(_entries, value, &std::pair<int, std::string>::first) != _entries.end();
}

std::string EnumNames::Listed() const {
    std::string list;
    for (const auto& [value, name] : _entries) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

} // namespace bb
