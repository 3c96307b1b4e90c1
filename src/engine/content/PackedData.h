#pragma once

#include <string>
#include <string_view>

#include "engine/core/Data.h"

namespace bb {

// The form that an entry has inside a bundle: quick to read, and still knowing the file and line of every value.
// `sourceFolder` is cut off the file names, so that a bundle does not depend on where it was built.
std::string PackData(const Data& data, std::string_view sourceFolder);

// Throws ContentError when the bytes are malformed.
Data UnpackData(std::string_view bytes);

} // namespace bb
