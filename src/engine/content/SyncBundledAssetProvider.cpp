/*
 * Looks an asset up by its location's primary key, but throws ContentError first unless the
 * content system reports that location loaded.
 */
#include "engine/content/SyncBundledAssetProvider.h"

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Assets.h"

namespace bb {

Asset* SyncBundledAssetProvider::Provide(const ContentLocation& location) {
    if (!Content::IsLoaded(location)) {
        throw ContentError("Unable to load dependent bundle from location " + location.PrimaryKey);
    }
    return Assets::Find(location.PrimaryKey);
}

} // namespace bb
