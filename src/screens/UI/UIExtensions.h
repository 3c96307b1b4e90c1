#pragma once

namespace bb {

class UIExtensions {
public:
    // True when the network is reachable; otherwise a message box says that it is not.
    static bool HasInternetCheckWithPopupMessage();
};

} // namespace bb
