/*
 * Reads the keys of scenes and assets and, while a content check is running, also looks up what
 * they name. Without a check the key is returned as it was read.
 */
#include "engine/content/AssetReference.h"

#include <utility>

#include "engine/scene/ContentCheck.h"

namespace bb::detail {

std::string ReadSceneKey(const Data& data, Reader& reader) {
    std::string key;
    ReadValue(data, key, reader);
    const ContentCheck* check = ContentCheck::Current();
    // An empty key is accepted without a lookup, as is any key when the check has no way to look
    // up scenes.
    if (check != nullptr && check->HasScene && !key.empty() && !check->HasScene(key)) {
        reader.Problem(data, "unknown scene \"" + key + "\"");
    }
    return key;
}

std::string ReadAssetKey(const Data& data, const WantedRef& wanted, Reader& reader) {
    const Data& name = data.Find("template") != nullptr ? data["template"] : data;
    std::string key;
    ReadValue(name, key, reader);
    ContentCheck* check = ContentCheck::Current();
    if (check == nullptr || key.empty()) {
        return key;
    }
    // Anything but an asset is resolved in its map form, so a bare name is wrapped in one that
    // keeps the original place.
    Data asTemplate = Data::Map();
    asTemplate.Place = data.Place;
    asTemplate.Set("template", name);
    // Looked up on nobody's behalf, so that it does not count as a dependency.
    std::string building = std::exchange(check->Building, {});
    reader.Resolve(wanted.Kind == RefKind::Asset ? name : asTemplate, wanted);
    check->Building = std::move(building);
    return key;
}

} // namespace bb::detail
