/*
 * Gives changed copies of a text in lower or upper case, one byte at a time.
 */
#pragma once

#include <cctype>
#include <string>

namespace bb {

// For comparing names; only ASCII letters change.
inline std::string ToLower(std::string text) {
    for (char& letter : text) {
        // The inner cast matters where char is signed: std::tolower is undefined for negative
        // values other than EOF.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

inline std::string ToUpper(std::string text) {
    for (char& letter : text) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return text;
}

} // namespace bb
