/*
 * Splits a line into words once, in the constructor, and then hands them out through a position
 * that only moves forward. Each word remembers whether it was quoted, so that quoted text is never
 * mistaken for a keyword. The typed takers build on Take, which reports a line that ends too soon.
 */
#include "playtest/Words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace bb {
namespace {

// The carriage return is a blank so that files with Windows line ends read the same.
constexpr std::string_view BLANKS = " \t\r";

// Takes a quoted word off the front of `rest`.
std::string TakeQuoted(std::string_view& rest) {
    const char quote = rest.front();
    std::string text;
    for (size_t index = 1; index < rest.size(); ++index) {
        if (rest[index] == quote) {
            // Drops the closing quote as well. What follows it starts a new word even without a
            // blank: "a"b gives a and b.
            rest.remove_prefix(index + 1);
            return text;
        }
        // A backslash as the last character is kept as it is, and the line then fails for want of
        // a closing quote.
        if (quote == '"' && rest[index] == '\\' && index + 1 < rest.size()) {
            ++index;
            // Any character but n stands for itself, so two backslashes give one.
            text += rest[index] == 'n' ? '\n' : rest[index];
        } else {
            text += rest[index];
        }
    }
    throw UsageError("a quote is not closed");
}

} // namespace

Words::Words(std::string_view line) {
    while (true) {
        // When only blanks are left the search gives npos, which min turns into the length, as
        // remove_prefix must not go past the end.
        line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
        // Tested only where a word begins, so a#b stays one word.
        if (line.empty() || line.front() == '#') {
            return;
        }
        if (line.front() == '"' || line.front() == '\'') {
            _words.push_back({TakeQuoted(line), true});
            continue;
        }
        const std::string_view word = line.substr(0, line.find_first_of(BLANKS));
        _words.push_back({std::string(word), false});
        line.remove_prefix(word.size());
    }
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) {
        throw UsageError(fmt::format("expected {}", what));
    }
    return _words[_next++].Text;
}

double Words::TakeNumber(std::string_view what) {
    const std::string word = Take(what);
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // An empty quoted word has to be tested apart, since strtod then stops at the terminator as it
    // does after a full number. "12px" stops at the p, and isfinite turns away "inf" and "nan",
    // which strtod accepts.
    if (word.empty() || *end != '\0' || !std::isfinite(number)) {
        throw UsageError(fmt::format("expected {}, not '{}'", what, word));
    }
    return number;
}

double Words::TakeSeconds() {
    constexpr double A_CENTURY = 100 * 365.25 * 24 * 60 * 60;
    const double seconds = TakeNumber("a number of seconds");
    if (seconds < 0 || seconds > A_CENTURY) {
        throw UsageError("the number of seconds is out of range");
    }
    return seconds;
}

std::string Words::TakeOneOf(std::initializer_list<std::string_view> choices) {
    const std::string what = fmt::format("one of: {}", fmt::join(choices, ", "));
    std::string word = Take(what);
    if (std::ranges::find(choices, word) == choices.end()) {
        throw UsageError(fmt::format("expected {}", what));
    }
    return word;
}

bool Words::TakeIf(std::string_view keyword) {
    if (!NextIs(keyword)) {
        return false;
    }
    ++_next;
    return true;
}

std::string Words::TakeName(std::string_view what) {
    std::string name = Take(what);
    // The first word is taken whatever it is, so a name can begin with "within"; further on, the
    // word must be quoted to belong to the name. Unquoted words are joined by one blank, however
    // many the line had between them.
    while (!AtEnd() && !NextIs("within")) {
        name += " " + Take(what);
    }
    return name;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) {
        throw UsageError(fmt::format("unexpected '{}'", _words[_next].Text));
    }
}

bool Words::NextIs(std::string_view keyword) const {
    return !AtEnd() && !_words[_next].Quoted && _words[_next].Text == keyword;
}

} // namespace bb
