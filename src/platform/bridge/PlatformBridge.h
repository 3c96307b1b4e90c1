#pragma once

#include <optional>
#include <string_view>

#include "platform/Backend.h"

namespace bb {

// The classes of the phone's own system, as far as the game reads them.
class PlatformBridge : public Backend<PlatformBridge> {
public:
    // A static integer field of one of those classes; none when the class or the field is not there.
    virtual std::optional<int> GetStaticInt(std::string_view className, std::string_view field) const = 0;
};

} // namespace bb
