#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

// A script line that cannot be understood.
class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The words of one script line, taken from left to right. Whatever is not as expected throws a UsageError.
// Quotes, double or single, make one word; between double quotes \n is a line break and \" a quote.
// A # at the start of a word begins a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return _next == _words.size(); }

    // `what` names the missing thing in the error.
    std::string Take(std::string_view what);
    double TakeNumber(std::string_view what);
    double TakeSeconds();
    std::string TakeOneOf(std::initializer_list<std::string_view> choices);

    // Takes the next word only if it is this one, without quotes.
    bool TakeIf(std::string_view keyword);

    // A name that may have blanks in it, quoted or not: all up to the end of the line or to "within".
    std::string TakeName(std::string_view what);

    void ExpectEnd() const;

private:
    struct Word {
        std::string Text;
        bool Quoted = false;
    };

    bool NextIs(std::string_view keyword) const;

    std::vector<Word> _words;
    size_t _next = 0;
};

} // namespace bb
