/*
 * Holds shared ownership of baked assets in one map, keyed by user and asset type; entries stay
 * until replaced or swept.
 */
#include "levels/atlas/BakedAssets.h"

#include <map>
#include <typeindex>

namespace bb {
namespace {

std::map<std::pair<Ref<const Tracked>, std::type_index>, std::shared_ptr<const Tracked>> assetsByUser;

} // namespace

void BakedAssets::Keep(std::shared_ptr<const Tracked> asset, const Tracked& user) {
    // The runtime type lets one renderer keep a sprite and a material.
    const Tracked& kind = *asset;
    assetsByUser[{&user, typeid(kind)}] = std::move(asset);
}

void BakedAssets::Sweep() {
    std::erase_if(assetsByUser, [](const auto& entry) { return !entry.first.first; });
}

} // namespace bb
