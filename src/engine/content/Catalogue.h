#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentLocation.h"

namespace bb {

// What a bundle file must be like to be accepted.
struct BundleInfo {
    std::string Name;
    std::int64_t Size = 0;
    std::string Sha256;
};

// The list of all bundles and of what is in them.
class Catalogue {
public:
    static constexpr const char* FILE_NAME = "catalogue.json";

    // Throws ContentError when the text is malformed or holds an unsafe name.
    static Catalogue Parse(std::string_view json);
    std::string ToJson() const;

    void Add(BundleInfo bundle);
    void Add(ContentLocation location);

    const BundleInfo* FindBundle(const std::string& name) const;
    const std::map<std::string, BundleInfo>& Bundles() const { return _bundles; }
    // The entries that have the key as their name or as a label, in the order they were added.
    std::vector<ContentLocation> Locate(std::string_view key) const;

private:
    std::map<std::string, BundleInfo> _bundles;
    std::vector<ContentLocation> _locations;
    std::multimap<std::string, std::size_t, std::less<>> _byKey;
};

// Whether the name, taken as a path, stays inside its folder and needs no escaping in a URL.
bool IsSafeName(std::string_view name);

std::string BundleFileName(std::string_view bundle);

} // namespace bb
