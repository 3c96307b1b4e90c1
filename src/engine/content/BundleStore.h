#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>

#include "engine/content/Bundle.h"
#include "engine/content/Catalogue.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Download.h"
#include "engine/content/Sha256.h"

namespace bb {

// Serves built bundles from a folder, or from a web server through a cache. No bundle is opened before its size and
// digest have been checked against the catalogue.
class BundleStore final : public ContentStore {
public:
    explicit BundleStore(ContentOptions options);

    FetchState FetchCatalogue() override;
    bool HasCatalogue() const override { return _catalogue.has_value(); }
    std::vector<ContentLocation> Locate(std::string_view key) override;
    // Checks the digests of local bundles on worker threads.
    void PrepareBundles(const std::set<std::string>& bundles) override;
    FetchState FetchBundle(const std::string& bundle) override;
    bool IsLoaded(const std::string& bundle) const override { return _bundles.contains(bundle); }
    std::int64_t DownloadSize(const std::string& bundle) const override;
    void Pump() override;
    Data ReadEntry(const ContentLocation& location) override;
    std::string ReadMedia(const ContentLocation& location) override;

private:
    // A file waiting for its turn on the network.
    struct Transfer {
        std::string File;
        std::int64_t MaxBytes;
        std::function<void(const std::string& bytes)> Accept;
        std::shared_ptr<Fetch> State;
    };

    void OpenBuiltIn();
    void AcceptCatalogue(const std::string& json);
    const BundleInfo& Info(const std::string& bundle) const;
    std::string CachePath(const BundleInfo& bundle) const;
    void OpenCached(const BundleInfo& bundle);
    void ForgetReplacedBundles() const;
    void Keep(const BundleInfo& bundle, const std::string& bytes);
    FetchState Enqueue(Transfer transfer);
    const Bundle& Holder(const ContentLocation& location) const;
    // Checks it against the catalogue, with the digest that PrepareBundles began if there is one.
    Bundle OpenLocal(const BundleInfo& bundle);

    ContentOptions _options;
    bool _isRemote;
    Catalogue _localCatalogue;
    std::optional<Catalogue> _catalogue;
    std::map<std::string, Bundle> _bundles;
    std::deque<Transfer> _transfers;
    std::optional<Download> _download;
    // Digests of local files being taken, by bundle.
    std::map<std::string, std::future<std::optional<FileDigest>>> _digests;
};

} // namespace bb
