/*
 * Looks up integers in the nested Classes map. Its transparent comparators let find take the
 * string views without building strings.
 */
#include "platform/bridge/LocalPlatformBridge.h"

namespace bb {

std::optional<int> LocalPlatformBridge::GetStaticInt(std::string_view className, std::string_view field) const {
    const auto found = Classes.find(className);
    if (found == Classes.end()) {
        return std::nullopt;
    }
    const auto value = found->second.find(field);
    return value == found->second.end() ? std::nullopt : std::optional(value->second);
}

} // namespace bb
