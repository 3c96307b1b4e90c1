/*
 * Declares a content store whose fetches are finished as soon as they are asked for, while its
 * reads go through a source library and an entry maker that share its lifetime.
 */
#pragma once

#include "content/source/EntryMaker.h"
#include "engine/content/ContentStore.h"

namespace bb {

// Serves content straight from its sources, with no bundles built. Tests and previews use it.
class SourceStore final : public ContentStore {
public:
    SourceStore(const std::string& sourceFolder, const std::string& mediaCache)
        : _library(sourceFolder), _maker(_library, MediaCache(mediaCache)) {}

    SourceLibrary& Library() { return _library; }

    FetchState FetchCatalogue() override;
    bool HasCatalogue() const override { return true; }
    std::vector<ContentLocation> Locate(std::string_view key) override;
    // The bundle name plays no part: every bundle counts as present, with nothing to download.
    FetchState FetchBundle(const std::string&) override { return FetchCatalogue(); }
    bool IsLoaded(const std::string&) const override { return true; }
    std::int64_t DownloadSize(const std::string&) const override { return 0; }
    void Pump() override {}
    Data ReadEntry(const ContentLocation& location) override;
    std::string ReadMedia(const ContentLocation& location) override;

private:
    MadeEntry Make(const ContentLocation& location, EntryMaker::Pictures pictures);

    // This must stay declared before _maker, which is constructed from it; members are initialised
    // in declaration order.
    SourceLibrary _library;
    EntryMaker _maker;
};

} // namespace bb
