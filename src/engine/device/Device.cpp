/*
 * Answers questions about the machine from system files, environment variables, the network
 * interfaces and a few process-wide flags. Model and language are read afresh at each call and
 * fall back on a plain default when nothing is found. Reachability is settled in order: an
 * override first, then whether a network is needed at all, and last the interfaces.
 */
#include "engine/device/Device.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>

namespace bb {
namespace {

bool debugBuild = false;
bool needsNetwork = false;
std::optional<NetworkReachability> reachabilityOverride;

// A file that cannot be opened gives an empty string, which Model() takes for no name.
std::string FirstLineOf(const char* path) {
    std::string line;
    std::ifstream file(path);
    std::getline(file, line);
    return line;
}

bool AnyInterfaceIsUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return true; // Not knowing is no reason to refuse a download that may well work.
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // Loopback runs even on a machine with no connection, so it proves nothing.
        if ((entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string Device::Model() {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    if (product.empty()) {
        return "PC";
    }
    return FirstLineOf("/sys/class/dmi/id/sys_vendor") + " " + product;
}

std::string Device::SystemLanguage() {
    // The order is that of precedence: an earlier variable wins, and an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view locale = value;
        // "ro_RO.UTF-8" is cut to "ro". Without a separator the whole value stays, so "C" is one
        // letter long and becomes "en".
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        return std::string(language.size() == 2 ? language : "en");
    }
    return "en";
}

bool Device::IsDesktop() {
#ifdef __ANDROID__
    return false;
#else
    return true;
#endif
}

bool Device::IsDebugBuild() {
    return debugBuild;
}

void Device::OverrideDebugBuild(bool debug) {
    debugBuild = debug;
}

NetworkReachability Device::Reachability() {
    if (reachabilityOverride) {
        return *reachabilityOverride;
    }
    // A running interface counts as the local network whatever its kind; ViaCarrierData comes only
    // from an override.
    const bool reachable = !needsNetwork || AnyInterfaceIsUp();
    return reachable ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

void Device::SetNeedsNetwork(bool needed) {
    needsNetwork = needed;
}

void Device::OverrideReachability(std::optional<NetworkReachability> reachability) {
    reachabilityOverride = reachability;
}

} // namespace bb
