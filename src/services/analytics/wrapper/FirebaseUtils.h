#pragma once

#include "services/AdsModule/LoadConfiguration.h"

namespace bb {

inline namespace HalcyxFirebase {

struct FirebaseUtils {
    // One of the wrapper's built-in resources.
    template <class T>
    static Task<T*> LoadAsync(const std::string& path) {
        const std::string fullPath = "Firebase/" + path;
        return LoadConfiguration<T>(fullPath,
                                    "Failed to load T make sure its in resources with name " + fullPath + " !");
    }
};

} // namespace HalcyxFirebase

} // namespace bb
