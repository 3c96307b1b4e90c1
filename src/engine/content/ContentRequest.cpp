/*
 * Carries a request from stage to stage, each call going on from where the last one stopped.
 * Advance turns the outcome of RunStages into a status: true is success, a ContentError is
 * failure, and false leaves the request for a later call. The fetches belong to the current stage,
 * and their bytes are summed into the operation's download status whenever they are checked.
 */
#include "engine/content/ContentRequest.h"

#include <algorithm>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/core/Guard.h"

namespace bb {

void RunningRequest::Advance() {
    // A step that itself waits on content could come back here, and must not be run a second time
    // inside itself.
    if (IsOver() || _isBusy) {
        return;
    }
    OperationStatus status = OperationStatus::None;
    _isBusy = true;
    try {
        status = RunStages() ? OperationStatus::Succeeded : OperationStatus::None;
    } catch (const ContentError& error) {
        status = OperationStatus::Failed;
        Operation->Error = error.what();
    }
    _isBusy = false;
    // A step may have released the operation, and then it gets neither a status nor callbacks.
    if (status == OperationStatus::None || Operation->IsReleased) {
        return;
    }
    _fetches.clear();
    Operation->Status = status;
    Operation->Download.IsDone = true;
    // Taken out of the operation first, so a callback that releases it does not destroy the list
    // being walked.
    for (const auto& callback : std::exchange(Operation->Callbacks, {})) {
        Guarded(nullptr, callback);
    }
}

bool RunningRequest::RunStages() {
    if (!_request.After.IsDone()) {
        return false;
    }
    if (_stage == Stage::Start) {
        _stage = Stage::Catalogue;
        const bool needsCatalogue = !_request.Keys.empty() && !_request.BuiltInOnly && !_store.HasCatalogue();
        // With no catalogue to fetch, the list stays empty, counts as arrived, and the same call
        // goes on to the bundles.
        if (needsCatalogue || _request.AsksServer) {
            _fetches = {_store.FetchCatalogue()};
        }
    }
    if (_stage == Stage::Catalogue) {
        if (!HaveFetchesArrived()) {
            return false;
        }
        _stage = Stage::Bundles;
        _fetches.clear();
        Locate();
        if (_request.FetchesBundles) {
            const std::set<std::string> bundles = BundlesOf(Operation->Locations);
            _store.PrepareBundles(bundles);
            for (const std::string& bundle : bundles) {
                _fetches.push_back(_store.FetchBundle(bundle));
            }
        }
    }
    if (!HaveFetchesArrived() || (_request.Work && !_request.Work(*Operation))) {
        return false;
    }
    if (_request.LastStep) {
        _request.LastStep(*Operation);
    }
    return true;
}

void RunningRequest::Locate() {
    std::set<std::pair<EntryKind, std::string>> seen;
    for (const std::string& key : _request.Keys) {
        std::vector<ContentLocation> found = _store.Locate(key);
        std::erase_if(found, [this](const ContentLocation& location) {
            return location.Kind != _request.Kind.value_or(location.Kind) ||
                   (_request.BuiltInOnly && !location.IsBuiltIn());
        });
        if (found.empty() && !_request.AllowsUnknownKeys) {
            throw ContentError("nothing has the key '" + key + "'");
        }
        for (ContentLocation& location : found) {
            // An entry found by several keys is kept once, at its first place.
            if (seen.emplace(location.Kind, location.PrimaryKey).second) {
                Operation->Locations.push_back(std::move(location));
            }
        }
    }
}

bool RunningRequest::HaveFetchesArrived() {
    DownloadStatus& download = Operation->Download = {};
    bool haveArrived = true;
    for (const FetchState& fetch : _fetches) {
        if (fetch->Status == OperationStatus::Failed) {
            throw ContentError(fetch->Error);
        }
        const bool isWhole = fetch->Status == OperationStatus::Succeeded;
        download.TotalBytes += fetch->TotalBytes;
        // With one fetch whole at 100 bytes and another at 30 of 50, the sums are 130 of 150. The
        // cap keeps the fraction from passing 1.
        download.DownloadedBytes += isWhole ? fetch->TotalBytes : std::min(fetch->DownloadedBytes, fetch->TotalBytes);
        haveArrived = haveArrived && isWhole;
    }
    return haveArrived;
}

std::set<std::string> BundlesOf(const std::vector<ContentLocation>& locations) {
    std::set<std::string> bundles;
    for (const ContentLocation& location : locations) {
        bundles.insert(location.Bundles.begin(), location.Bundles.end());
    }
    return bundles;
}

} // namespace bb
