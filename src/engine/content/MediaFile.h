#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bb {

// The bytes behind a picture or sound asset (a PNG, an Ogg). Logs and answers nothing when they cannot be had.
std::optional<std::string> ReadMediaFile(std::string_view assetName);

} // namespace bb
