#pragma once

#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Data.h"

namespace bb {

// A fault in a content source. `what()` reads "file:line: reason".
class SourceError : public ContentError {
public:
    SourceError(const std::string& file, int line, const std::string& reason)
        : ContentError(file + ":" + std::to_string(line) + ": " + reason) {}
    SourceError(const Data& at, const std::string& reason) : ContentError(at.Place.ToString() + ": " + reason) {}
};

} // namespace bb
