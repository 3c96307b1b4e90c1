/*
 * Turns a catalogue and its bundle files into entries and media, from a folder or over the
 * network. FetchCatalogue comes first unless a main catalogue is already held; FetchBundle then
 * opens a bundle into _bundles, and ReadEntry and ReadMedia read from those open bundles. Local
 * fetches finish within the call, while remote ones that miss the cache join _transfers and
 * advance only as Pump is called. Inside the fetches, failures travel as ContentError, which
 * Attempt turns into a failed Fetch.
 */
#include "engine/content/BundleStore.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/content/ContentError.h"
#include "engine/content/PackedData.h"
#include "engine/content/Sha256.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

// 16 MiB, the limit handed to the download of a catalogue. A bundle's limit is its listed size
// instead.
constexpr std::int64_t MAX_CATALOGUE_BYTES = 16 << 20;

std::string ReadFile(const std::string& folder, const std::string& file) {
    const std::string path = fmt::format("{}/{}", folder, file);
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        throw ContentError(fmt::format("cannot read {}", path));
    }
    return std::move(*bytes);
}

bool Matches(const BundleInfo& bundle, const std::string& bytes) {
    return std::ssize(bytes) == bundle.Size && Sha256(bytes) == bundle.Sha256;
}

[[noreturn]] void Reject(const BundleInfo& bundle) {
    throw ContentError(fmt::format("the bundle '{}' is not what the catalogue describes", bundle.Name));
}

void Verify(const BundleInfo& bundle, const std::string& bytes) {
    if (!Matches(bundle, bytes)) {
        Reject(bundle);
    }
}

std::string PathInFolder(const std::string& folder, const BundleInfo& bundle) {
    return fmt::format("{}/{}", folder, BundleFileName(bundle.Name));
}

// The file is streamed through the digest, as the bundle reads it again from the disk. Without a digest, or with none
// to be had, it is taken here.
Bundle OpenInFolder(const std::string& folder, const BundleInfo& bundle,
                    std::optional<FileDigest> digest = std::nullopt) {
    const std::string path = PathInFolder(folder, bundle);
    if (!digest) {
        digest = Sha256OfFile(path);
    }
    if (!digest) {
        throw ContentError(fmt::format("cannot read {}", path));
    }
    if (digest->Size != bundle.Size || digest->Sha256 != bundle.Sha256) {
        Reject(bundle);
    }
    return Bundle(path);
}

Fetch Attempt(const std::function<void()>& step) {
    Fetch outcome;
    try {
        step();
        outcome.Status = OperationStatus::Succeeded;
    } catch (const ContentError& error) {
        outcome.Status = OperationStatus::Failed;
        outcome.Error = error.what();
    }
    return outcome;
}

} // namespace

BundleStore::BundleStore(ContentOptions options) : _options(std::move(options)), _isRemote(IsUrl(_options.Source)) {
    // This runs before an empty Source is replaced below: OpenBuiltIn takes the empty value as the
    // sign that the local catalogue is also the main one. A ContentError is logged and not thrown,
    // so the store still exists without its built-in content.
    const Fetch builtIn = Attempt([this] { OpenBuiltIn(); });
    if (builtIn.Status == OperationStatus::Failed) {
        Log::Error("The built-in content is unusable: {}", builtIn.Error);
    }
    if (_options.Source.empty()) {
        _options.Source = _options.LocalFolder;
    }
    // Paths are joined with a '/', so 'data//' is cut to 'data'. The size check leaves a lone '/'
    // as it is.
    while (_options.Source.size() > 1 && _options.Source.ends_with('/')) {
        _options.Source.pop_back();
    }
}

void BundleStore::OpenBuiltIn() {
    _localCatalogue = Catalogue::Parse(ReadFile(_options.LocalFolder, Catalogue::FILE_NAME));
    if (_options.Source.empty()) {
        _catalogue = _localCatalogue;
    }
    // The catalogues are set before this bundle is opened, so they remain when it turns out to be
    // bad.
    if (const BundleInfo* bundle = _localCatalogue.FindBundle(BUILT_IN_BUNDLE)) {
        _bundles.emplace(bundle->Name, OpenInFolder(_options.LocalFolder, *bundle));
    }
}

// A remote catalogue is queued even when one is already held, so that the server is asked again. A
// local one is read only when none is held, and its Fetch is already complete on return.
FetchState BundleStore::FetchCatalogue() {
    if (_isRemote) {
        const auto accept = [this](const std::string& json) { AcceptCatalogue(json); };
        return Enqueue({Catalogue::FILE_NAME, MAX_CATALOGUE_BYTES, accept, std::make_shared<Fetch>()});
    }
    return std::make_shared<Fetch>(Attempt([this] {
        if (!_catalogue) {
            AcceptCatalogue(ReadFile(_options.Source, Catalogue::FILE_NAME));
        }
    }));
}

// Parsing comes first, so a malformed answer fails even when a catalogue is held. The first
// accepted catalogue stays; a later sound one is parsed and dropped.
void BundleStore::AcceptCatalogue(const std::string& json) {
    Catalogue catalogue = Catalogue::Parse(json);
    if (!_catalogue) {
        _catalogue = std::move(catalogue);
        if (_isRemote) {
            ForgetReplacedBundles();
        }
    }
}

// A cached bundle is named by its digest, so one that the server's catalogue no longer lists can never be used again.
void BundleStore::ForgetReplacedBundles() const {
    std::set<std::string> kept;
    for (const auto& [name, bundle] : _catalogue->Bundles()) {
        kept.insert(BundleFileName(bundle.Sha256));
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_options.CacheFolder, error)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file(error) && file.ends_with(".bundle") && !kept.contains(file)) {
            Files::Remove(entry.path().string());
        }
    }
}

// Built-in entries come first and hide entries of the main catalogue with the same kind and
// primary key. Comparing with all found so far also drops the second copy of a main-catalogue
// entry that carries its own name as a label. Without a main catalogue only built-in entries are
// found.
std::vector<ContentLocation> BundleStore::Locate(std::string_view key) {
    std::vector<ContentLocation> found = _localCatalogue.Locate(key);
    std::erase_if(found, std::not_fn(&ContentLocation::IsBuiltIn));
    if (!_catalogue) {
        return found;
    }
    for (ContentLocation& location : _catalogue->Locate(key)) {
        const auto isSame = [&](const ContentLocation& other) {
            return other.Kind == location.Kind && other.PrimaryKey == location.PrimaryKey;
        };
        if (std::ranges::none_of(found, isSame)) {
            found.push_back(std::move(location));
        }
    }
    return found;
}

// Starts hashing early, so that OpenLocal can collect the results. A name already in _digests is
// left alone, so a repeated call starts nothing new. The task owns a copy of its path and touches
// no member, so it needs no lock.
void BundleStore::PrepareBundles(const std::set<std::string>& bundles) {
    if (_isRemote || !_catalogue) {
        return;
    }
    for (const std::string& name : bundles) {
        const BundleInfo* bundle = _catalogue->FindBundle(name);
        if (bundle != nullptr && !IsLoaded(name) && !_digests.contains(name)) {
            _digests.emplace(
                name, Workers::Run([path = PathInFolder(_options.Source, *bundle)] { return Sha256OfFile(path); }));
        }
    }
}

Bundle BundleStore::OpenLocal(const BundleInfo& bundle) {
    std::optional<FileDigest> digest;
    // Extracting the future uses it up, so a later try hashes the file afresh. get() blocks until
    // the worker is done.
    if (auto begun = _digests.extract(bundle.Name)) {
        digest = begun.mapped().get();
    }
    return OpenInFolder(_options.Source, bundle, std::move(digest));
}

// There are three outcomes. A loaded bundle and a failed attempt each give a finished Fetch; a
// cache without a match is no error, and the file is queued for download.
FetchState BundleStore::FetchBundle(const std::string& bundle) {
    const Fetch local = Attempt([&] {
        if (IsLoaded(bundle)) {
            return;
        }
        if (_isRemote) {
            OpenCached(Info(bundle));
        } else {
            _bundles.emplace(bundle, OpenLocal(Info(bundle)));
        }
    });
    if (IsLoaded(bundle) || local.Status == OperationStatus::Failed) {
        return std::make_shared<Fetch>(local);
    }
    // Info does not throw here: only the remote path gets this far, and it has already looked the
    // name up inside Attempt.
    const BundleInfo& info = Info(bundle);
    const auto state = std::make_shared<Fetch>();
    state->TotalBytes = info.Size;
    const auto accept = [this, info](const std::string& bytes) { Keep(info, bytes); };
    return Enqueue({BundleFileName(bundle), info.Size, accept, state});
}

// Zero for a local store, an unlisted bundle, an open one and one whose cache file exists. The
// file's presence is enough here; OpenCached checks its content.
std::int64_t BundleStore::DownloadSize(const std::string& bundle) const {
    const BundleInfo* info = _catalogue ? _catalogue->FindBundle(bundle) : nullptr;
    const bool needed = _isRemote && info != nullptr && !IsLoaded(bundle) && !Files::Exists(CachePath(*info));
    return needed ? info->Size : 0;
}

// One download runs at a time, for the front transfer, and each call polls it once. None means
// that it is still running, so the transfer stays in front and only its byte count is updated.
void BundleStore::Pump() {
    if (_transfers.empty()) {
        return;
    }
    Transfer& transfer = _transfers.front();
    if (!_download) {
        _download.emplace(fmt::format("{}/{}", _options.Source, transfer.File), transfer.MaxBytes,
                          _options.StallSeconds);
    }
    const OperationStatus status = _download->Poll();
    transfer.State->DownloadedBytes = std::ssize(_download->Body());
    if (status == OperationStatus::None) {
        return;
    }
    if (status == OperationStatus::Succeeded) {
        // A file that arrives whole can still fail here, as Accept checks it; Attempt makes that
        // the transfer's failure.
        const Fetch outcome = Attempt([&] { transfer.Accept(_download->Body()); });
        transfer.State->Status = outcome.Status;
        transfer.State->Error = outcome.Error;
    } else {
        transfer.State->Status = status;
        transfer.State->Error = _download->Error();
    }
    _download.reset();
    _transfers.pop_front();
    // Nobody waits any longer for what was queued by an operation that has since failed or been released.
    std::erase_if(_transfers, [](const Transfer& queued) { return queued.State.use_count() == 1; });
}

Data BundleStore::ReadEntry(const ContentLocation& location) {
    return UnpackData(Holder(location).Read(Bundle::EntryMember(location.Kind, location.PrimaryKey)));
}

std::string BundleStore::ReadMedia(const ContentLocation& location) {
    return Holder(location).Read(Bundle::MediaMember(location.PrimaryKey));
}

const BundleInfo& BundleStore::Info(const std::string& bundle) const {
    const BundleInfo* info = _catalogue ? _catalogue->FindBundle(bundle) : nullptr;
    if (info == nullptr) {
        throw ContentError(fmt::format("the catalogue lists no bundle '{}'", bundle));
    }
    return *info;
}

// Named by digest: a changed bundle is a new file, and no name from the server becomes part of a path.
std::string BundleStore::CachePath(const BundleInfo& bundle) const {
    return fmt::format("{}/{}", _options.CacheFolder, BundleFileName(bundle.Sha256));
}

void BundleStore::OpenCached(const BundleInfo& bundle) {
    const std::string path = CachePath(bundle);
    // No more than the bundle's size: what is larger is not the bundle, and may never end.
    const std::optional<std::string> bytes =
        Files::Read(path, static_cast<std::size_t>(std::max<std::int64_t>(bundle.Size, 0)));
    if (bytes && Matches(bundle, *bytes)) {
        _bundles.emplace(bundle.Name, Bundle(path));
    } else {
        Files::Remove(path);
    }
}

void BundleStore::Keep(const BundleInfo& bundle, const std::string& bytes) {
    Verify(bundle, bytes);
    const std::string path = CachePath(bundle);
    if (!Files::Write(path, bytes)) {
        throw ContentError(fmt::format("cannot keep the bundle '{}'", bundle.Name));
    }
    // A file that matches its digest but does not open has to go. OpenCached would find it
    // matching and fail on it every time, and that failure would keep FetchBundle from downloading
    // it again.
    try {
        _bundles.emplace(bundle.Name, Bundle(path));
    } catch (const ContentError&) {
        Files::Remove(path);
        throw;
    }
}

// A file already waiting is not queued twice. The second caller shares the first one's state, and
// its own Transfer is dropped.
FetchState BundleStore::Enqueue(Transfer transfer) {
    const auto queued = std::ranges::find(_transfers, transfer.File, &Transfer::File);
    return queued != _transfers.end() ? queued->State : _transfers.emplace_back(std::move(transfer)).State;
}

// Only the first listed bundle is searched for the entry itself. ReadLocation refuses an empty
// list, so front() is valid for a location from a parsed catalogue.
const Bundle& BundleStore::Holder(const ContentLocation& location) const {
    const auto found = _bundles.find(location.Bundles.front());
    if (found == _bundles.end()) {
        throw ContentError(fmt::format("the bundle of '{}' is not loaded", location.PrimaryKey));
    }
    return found->second;
}

} // namespace bb
