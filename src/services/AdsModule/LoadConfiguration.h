#pragma once

#include <string>

#include "engine/content/Content.h"
#include "engine/core/Task.h"

namespace bb {

// A built-in configuration asset. Fails with the message given when there is none of that name; answers none when it
// is of another type.
template <class T>
Task<T*> LoadConfiguration(std::string name, std::string failure) {
    const AssetHandle<Asset> load = Content::LoadBuiltInAsync<Asset>(name);
    co_await load;
    if (!load.Result()) {
        throw std::runtime_error(failure);
    }
    co_return dynamic_cast<T*>(load.Result());
}

} // namespace bb
