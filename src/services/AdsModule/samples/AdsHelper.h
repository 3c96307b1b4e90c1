#pragma once

#include <string>

#include "engine/device/DeviceIdentity.h"

namespace bb {

// What some networks ask for in order to mark a test device.
struct AdsHelper {
    static const std::string& SystemDeviceUniqueIdentifier() {
        static const std::string cached = DeviceIdentifier();
        return cached;
    }

    static std::string Md5Sum(std::string_view text) { return Md5Hex(text); }
};

} // namespace bb
