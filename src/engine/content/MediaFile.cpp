/*
 * Reads an asset's raw bytes through the content queue, blocking until they are there or cannot be
 * had.
 */
#include "engine/content/MediaFile.h"

#include "engine/content/ContentQueue.h"
#include "engine/core/Log.h"

namespace bb {

std::optional<std::string> ReadMediaFile(std::string_view assetName) {
    std::optional<std::string> bytes;
    const auto read = [&](const ContentLocation& location) { bytes = ContentQueue::Store().ReadMedia(location); };
    const ContentHandle handle = ContentQueue::ReadNow(std::string(assetName), read);
    if (!bytes) {
        // A name that is not found still succeeds, so success without bytes means there is no such
        // asset.
        Log::Error("Cannot read {}: {}", assetName, handle.Succeeded() ? "there is no such asset" : handle.Error());
    }
    return bytes;
}

} // namespace bb
