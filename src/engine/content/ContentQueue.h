#pragma once

#include <memory>
#include <vector>

#include "engine/content/ContentRequest.h"

namespace bb {

// The open store and the requests that are running against it.
class ContentQueue {
public:
    static void Open(std::unique_ptr<ContentStore> store);
    // Throws ContentError when nothing is open.
    static ContentStore& Store();

    static std::shared_ptr<ContentOperation> Start(ContentRequest request);
    static void Update();
    // Blocks until the operation is over.
    static void Complete(const ContentOperation& operation);
    // Fetches the asset's bundles, blocking, and hands its location to `read`. An unknown name is no failure.
    static ContentHandle ReadNow(const std::string& assetName, const std::function<void(const ContentLocation&)>& read);
};

} // namespace bb
