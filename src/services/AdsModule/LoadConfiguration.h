#pragma once

#include <string>

#include "engine/content/Content.h"
#include "engine/core/Task.h"

namespace bb {

// A built-in configuration asset. Fails when there is none of that name; answers none when it is of another type.
template <class T>
Task<T*> LoadConfiguration(std::string name, std::string description = TypeName(typeid(T))) {
    const AssetHandle<Asset> load = Content::LoadBuiltInAsync<Asset>(name);
    co_await load;
    if (!load.Result()) {
        throw std::runtime_error("Failed to load " + description + " make sure its in resources with name " + name +
                                 " !");
    }
    co_return dynamic_cast<T*>(load.Result());
}

} // namespace bb
