#pragma once

#include <string>

namespace bb {

// Marks kept under a key in the current level's save: a text to which each mark is appended once.
class LevelMarks {
public:
    static bool Has(const std::string& key, const std::string& mark);
    // False when there is no save or the mark is there already.
    static bool Add(const std::string& key, const std::string& mark);
};

} // namespace bb
