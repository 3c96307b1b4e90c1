#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/bridge/PlatformBridge.h"

namespace bb {

// Answers as a recent phone would, so that what the other local backends stand in for is asked for as on one.
class LocalPlatformBridge final : public PlatformBridge {
public:
    std::optional<int> GetStaticInt(std::string_view className, std::string_view field) const override;

    // The fields of each class, by the class's name. Tests change them.
    std::map<std::string, std::map<std::string, int, std::less<>>, std::less<>> Classes{
        {"android.os.Build$VERSION", {{"SDK_INT", 30}}}};
};

} // namespace bb
