#pragma once

#include <string>

#include "engine/core/Codec.h"

namespace bb {

class Object;
class Scene;

// Names something without loading it, or making its bundle a dependency. Pass RuntimeKey() to the content service.
class ContentReference {
public:
    ContentReference() = default;
    explicit ContentReference(std::string key) : _key(std::move(key)) {}

    const std::string& RuntimeKey() const { return _key; }
    // False when the field was left empty. A valid key may still fail to load.
    bool RuntimeKeyIsValid() const { return !_key.empty(); }
    bool operator==(const ContentReference&) const = default;

private:
    std::string _key;
};

// T is an asset type, or Object for a template. In content it is written as the name.
template <class T>
class AssetReference : public ContentReference {
public:
    using ContentReference::ContentReference;
};

using TemplateReference = AssetReference<Object>;
using SceneReference = AssetReference<Scene>;

namespace detail {

// These answer the key, which the content check holds to what it names.
std::string ReadSceneKey(const Data& data, Reader& reader);
std::string ReadAssetKey(const Data& data, const WantedRef& wanted, Reader& reader);

} // namespace detail

template <class T>
struct Codec<AssetReference<T>> {
    static void Read(const Data& data, AssetReference<T>& reference, Reader& reader) {
        if constexpr (std::same_as<T, Scene>) {
            reference = SceneReference(detail::ReadSceneKey(data, reader));
        } else {
            const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
            reference = AssetReference<T>(detail::ReadAssetKey(data, {T::REF_KIND, typeid(T), accepts}, reader));
        }
    }
};

} // namespace bb
