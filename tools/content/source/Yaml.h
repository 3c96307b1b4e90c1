#pragma once

#include <string>

#include "engine/core/Data.h"

namespace bb {

// Reads one YAML document, noting `file` and the line on every value. Throws SourceError.
Data ParseYaml(const std::string& text, const std::string& file);

} // namespace bb
