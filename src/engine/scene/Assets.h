#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Asset.h"

namespace bb {

// The assets by name. Each is built when first asked for and then stays; heavy payloads are fetched by their modules.
class Assets {
public:
    // Answers an asset's description, {type: TypeName, ...fields}, or none when there is no such asset.
    using Source = std::function<std::optional<Data>(const std::string& name)>;

    // Whether a name is that of an asset which can be built at once, without fetching anything.
    using Lookup = std::function<bool(const std::string& name)>;

    // Answers the source that it replaces.
    static Source SetSource(Source source);
    static void SetLookup(Lookup lookup);

    static Asset* Find(const std::string& name);
    // For a load that spreads its work over frames: whether a text names an asset that is not built yet and can be
    // built without fetching anything, and its description, read as Find reads it.
    static bool IsUnbuilt(const std::string& name);
    static std::optional<Data> Describe(const std::string& name);
    template <class T>
    static T* Find(const std::string& name) {
        return dynamic_cast<T*>(Find(name));
    }

    // Builds an asset from its description, unless the name is taken. None when the type is unknown.
    static Asset* Build(const std::string& name, const Data& description);
    // Keeps an asset that code has made.
    static Asset& Add(const std::string& name, std::unique_ptr<Asset> asset);
    template <class T>
    static T& Create(const std::string& name) {
        return static_cast<T&>(Add(name, std::make_unique<T>()));
    }

    static void Clear();
};

} // namespace bb
