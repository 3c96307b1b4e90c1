#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "engine/content/ContentHandle.h"
#include "engine/content/ContentStore.h"

namespace bb {

// What an operation asks for. Its stages come in this order: catalogue, locations, bundles, the work, the last step.
struct ContentRequest {
    std::vector<std::string> Keys{};
    // Only entries of this kind count.
    std::optional<EntryKind> Kind{};
    bool BuiltInOnly = false;
    bool AsksServer = false;
    bool AllowsUnknownKeys = false;
    bool FetchesBundles = true;
    // Must be done before anything else happens.
    ContentHandle After{};
    // Done a share in each frame, until it answers true, for what would be too long for one. Throws as the last step.
    std::function<bool(ContentOperation&)> Work{};
    // Throws ContentError to fail the operation.
    std::function<void(ContentOperation&)> LastStep{};
};

// Takes one request through its stages.
class RunningRequest {
public:
    RunningRequest(ContentStore& store, ContentRequest request) : _store(store), _request(std::move(request)) {}

    // Goes as far as it can without waiting, and runs the callbacks when that is the end.
    void Advance();
    bool IsOver() const { return Operation->IsReleased || Operation->Status != OperationStatus::None; }
    // True while its own last step runs.
    bool IsBusy() const { return _isBusy; }
    const ContentHandle& Awaited() const { return _request.After; }

    const std::shared_ptr<ContentOperation> Operation = std::make_shared<ContentOperation>();

private:
    enum class Stage { Start, Catalogue, Bundles };

    bool RunStages();
    void Locate();
    bool HaveFetchesArrived();

    ContentStore& _store;
    ContentRequest _request;
    Stage _stage = Stage::Start;
    std::vector<FetchState> _fetches;
    bool _isBusy = false;
};

std::set<std::string> BundlesOf(const std::vector<ContentLocation>& locations);

} // namespace bb
