/*
 * Fills patterns known only at run time, taking fmt's type-erased arguments so that one compiled
 * body serves every FormatText instantiation.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

namespace bb {

std::string FormatTextWith(std::string_view pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const std::exception& error) {
        Log::Error("Cannot fill the pattern \"{}\": {}", pattern, error.what());
        return std::string(pattern);
    }
}

} // namespace bb
