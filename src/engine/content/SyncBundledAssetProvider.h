#pragma once

#include "engine/content/ContentLocation.h"

namespace bb {

class Asset;

// Loads an asset at once, from bundles that are already loaded. It never waits for the network.
class SyncBundledAssetProvider {
public:
    // Throws ContentError when one of the location's bundles is not loaded.
    static Asset* Provide(const ContentLocation& location);
};

} // namespace bb
