#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentLocation.h"

namespace bb {

class Data;

// The state of a catalogue or bundle on its way here.
struct Fetch {
    OperationStatus Status = OperationStatus::None;
    std::string Error;
    std::int64_t DownloadedBytes = 0;
    std::int64_t TotalBytes = 0;
};

using FetchState = std::shared_ptr<const Fetch>;

// Where the content service gets its entries from. A fetch that has failed is tried afresh when asked for again.
class ContentStore {
public:
    virtual ~ContentStore() = default;

    // Asks for the catalogue anew. The first one that arrives stays in use for the rest of the run.
    virtual FetchState FetchCatalogue() = 0;
    virtual bool HasCatalogue() const = 0;
    // Until there is a catalogue this finds only what is built in.
    virtual std::vector<ContentLocation> Locate(std::string_view key) = 0;

    // Bundles that are about to be fetched, which a store may begin to check side by side.
    virtual void PrepareBundles(const std::set<std::string>& bundles) { static_cast<void>(bundles); }
    virtual FetchState FetchBundle(const std::string& bundle) = 0;
    virtual bool IsLoaded(const std::string& bundle) const = 0;
    // The bytes that fetching the bundle would take from the network.
    virtual std::int64_t DownloadSize(const std::string& bundle) const = 0;
    // Moves the running fetches on.
    virtual void Pump() = 0;

    // Both need the location's own bundle loaded, and throw ContentError.
    virtual Data ReadEntry(const ContentLocation& location) = 0;
    virtual std::string ReadMedia(const ContentLocation& location) = 0;
};

} // namespace bb
