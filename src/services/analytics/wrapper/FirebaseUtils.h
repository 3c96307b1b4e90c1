#pragma once

#include "services/AdsModule/LoadConfiguration.h"

namespace bb {

inline namespace HalcyxFirebase {

struct FirebaseUtils {
    // What the wrapper's start-up lines begin with.
    static constexpr const char* TAG = "<color=cyan>[Halcyx-Firebase]</color> ";

    // One of the wrapper's built-in resources.
    template <class T>
    static Task<T*> LoadAsync(const std::string& path) {
        return LoadConfiguration<T>("Firebase/" + path, "T");
    }
};

} // namespace HalcyxFirebase

} // namespace bb
