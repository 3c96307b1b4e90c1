#pragma once

#include <string>

namespace bb {

// Where the bundles are.
struct ContentOptions {
    // The bundles that came with the game. What is built in is always read from here.
    std::string LocalFolder{};
    // Another folder, or the URL of a static web server, to take everything else from.
    std::string Source{};
    // Where downloaded bundles are kept.
    std::string CacheFolder{};
    // How long a download may go without receiving anything.
    double StallSeconds = 10;
};

inline bool IsUrl(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

} // namespace bb
