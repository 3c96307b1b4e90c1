#pragma once

#include <optional>
#include <string>

namespace bb {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

// Facts about the machine and the build.
class Device {
public:
    // Maker and model, as the machine names itself.
    static std::string Model();

    // The user's language as a two-letter code ("en", "ro", "hu").
    static std::string SystemLanguage();

    // True on macOS, Windows and Linux; false on phones and tablets.
    static bool IsDesktop();

    // A debug build shows the developer tools. Every build is a release build until it is told otherwise.
    static bool IsDebugBuild();
    static void OverrideDebugBuild(bool debug);

    // A game with local content needs no network, which then always counts as reachable.
    static NetworkReachability Reachability();
    static bool IsNetworkReachable() { return Reachability() != NetworkReachability::NotReachable; }
    static void SetNeedsNetwork(bool needed);
    static void OverrideReachability(std::optional<NetworkReachability> reachability);
};

} // namespace bb
