/*
 * Keeps the program's assets by name and builds each from its description when it is first needed.
 * Find tries the registry, then passes the source's description to Build, which registers the new
 * asset before reading its fields; that reading can come back here for further assets. The vector
 * owns the assets, while the map only points to them.
 */
#include "engine/scene/Assets.h"

#include <unordered_map>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentReader.h"

namespace bb {
namespace {

constexpr std::string_view TYPE_KEY = "type";

Assets::Source source;
Assets::Lookup lookup;
std::unordered_map<std::string, Asset*> byName;
std::vector<std::unique_ptr<Asset>> assets;

Asset* FindLoaded(const std::string& name) {
    // During a check each lookup counts as a need of the asset being built, even when the name is
    // not found.
    if (ContentCheck* check = ContentCheck::Current()) {
        check->Needs[check->Building].insert(name);
    }
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

} // namespace

Assets::Source Assets::SetSource(Source newSource) {
    return std::exchange(source, std::move(newSource));
}

void Assets::SetLookup(Lookup newLookup) {
    lookup = std::move(newLookup);
}

bool Assets::IsUnbuilt(const std::string& name) {
    return !byName.contains(name) && lookup && lookup(name);
}

std::optional<Data> Assets::Describe(const std::string& name) {
    return source ? source(name) : std::nullopt;
}

Asset* Assets::Find(const std::string& name) {
    if (Asset* loaded = FindLoaded(name)) {
        return loaded;
    }
    const std::optional<Data> description = Describe(name);
    return description ? Build(name, *description) : nullptr;
}

Asset* Assets::Build(const std::string& name, const Data& description) {
    // Build is also called without Find, so it must look for the name itself.
    if (Asset* loaded = FindLoaded(name)) {
        return loaded;
    }
    const std::string& typeName = description[TYPE_KEY].Text();
    const TypeInfo* type = TypeRegistry::Shared().Find(typeName);
    std::unique_ptr<Tracked> made = type && type->Create ? type->Create() : nullptr;
    // An unknown type, one that cannot be created and one that is no asset all end here, as the
    // cast of null is null.
    if (!dynamic_cast<Asset*>(made.get())) {
        ContentCheck::Report(description.Place, "unknown asset type \"" + typeName + "\"");
        return nullptr;
    }
    type->UsedByContent = true;
    // Listed before its fields are read, so that assets may refer to each other.
    Asset& asset = Add(name, std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
    ContentCheck* check = ContentCheck::Current();
    // Builds nest: if A's fields name B, Building is B until B is done and then A again, so A's
    // later needs are listed under A.
    const std::string outer = check ? std::exchange(check->Building, name) : "";
    ContentReader reader;
    type->ReadFields(static_cast<Tracked*>(&asset), description, reader, TYPE_KEY);
    Guarded(&asset, [&] { asset.OnLoaded(); });
    if (check) {
        // Set only now, because assets built while the fields were read have put their own places
        // here.
        check->Place = description.Place;
        Guarded(&asset, [&] { asset.Check(*check); });
        check->Building = outer;
    }
    return &asset;
}

Asset& Assets::Add(const std::string& name, std::unique_ptr<Asset> asset) {
    asset->SetAssetName(name);
    // Adding a taken name redirects it to the newer asset; the older one stays owned, so pointers
    // to it hold until Clear.
    byName[name] = asset.get();
    return *assets.emplace_back(std::move(asset));
}

void Assets::Clear() {
    source = nullptr;
    lookup = nullptr;
    byName.clear();
    assets.clear();
}

} // namespace bb
