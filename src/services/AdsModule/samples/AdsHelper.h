#pragma once

#include <optional>
#include <string>

#include "engine/device/DeviceIdentity.h"

namespace bb {

// What some networks ask for in order to mark a test device.
struct AdsHelper {
    static const std::string& SystemDeviceUniqueIdentifier() {
        if (!_cachedDeviceUniqueIdentifier) {
            _cachedDeviceUniqueIdentifier = DeviceIdentifier();
        }
        return *_cachedDeviceUniqueIdentifier;
    }

    static std::string Md5Sum(std::string_view text) { return Md5Hex(text); }

private:
    static inline std::optional<std::string> _cachedDeviceUniqueIdentifier;
};

} // namespace bb
