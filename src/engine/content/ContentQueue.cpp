/*
 * Keeps the open store and the requests running against it. Start only queues a request; it moves
 * when Update is called, or when Complete drives it while the caller blocks. Requests hold a
 * reference to the store, so the list is emptied before the store is replaced.
 */
#include "engine/content/ContentQueue.h"

#include <algorithm>

#include "engine/content/ContentError.h"

namespace bb {
namespace {

constexpr const char* NOT_OPEN = "no content has been opened";

std::unique_ptr<ContentStore> store;
std::vector<std::shared_ptr<RunningRequest>> running;

} // namespace

void ContentQueue::Open(std::unique_ptr<ContentStore> newStore) {
    // Releasing marks the operations as over, so handles that are still held count as done instead
    // of waiting for ever.
    for (const auto& request : running) {
        ContentHandle(request->Operation).Release();
    }
    running.clear();
    store = std::move(newStore);
}

ContentStore& ContentQueue::Store() {
    if (!store) {
        throw ContentError(NOT_OPEN);
    }
    return *store;
}

std::shared_ptr<ContentOperation> ContentQueue::Start(ContentRequest request) {
    if (store) {
        return running.emplace_back(std::make_shared<RunningRequest>(*store, std::move(request)))->Operation;
    }
    auto refused = std::make_shared<ContentOperation>();
    refused->Status = OperationStatus::Failed;
    refused->Error = NOT_OPEN;
    return refused;
}

void ContentQueue::Update() {
    if (running.empty()) {
        return;
    }
    store->Pump();
    // What a callback starts waits for the next frame.
    for (const auto& request : std::vector(running)) {
        request->Advance();
    }
    std::erase_if(running, [](const auto& request) { return request->IsOver(); });
}

void ContentQueue::Complete(const ContentOperation& operation) {
    const auto isWanted = [&](const auto& request) { return request->Operation.get() == &operation; };
    const auto found = std::ranges::find_if(running, isWanted);
    if (found == running.end() || (*found)->IsBusy()) {
        return;
    }
    // A shared copy, because callbacks run by Advance may start requests and so move the list's
    // elements.
    const std::shared_ptr<RunningRequest> request = *found;
    request->Awaited().WaitForCompletion();
    // Stops without a result if the awaited operation is still not done, as when it is the one
    // whose step is running.
    for (request->Advance(); !request->IsOver() && request->Awaited().IsDone(); request->Advance()) {
        store->Pump();
    }
    // The list holds no null, so an unfinished request stays in it.
    std::erase(running, request->IsOver() ? request : nullptr);
}

ContentHandle ContentQueue::ReadNow(const std::string& assetName,
                                    const std::function<void(const ContentLocation&)>& read) {
    const auto isNamed = [&](const ContentLocation& location) {
        return location.Kind == EntryKind::Asset && location.PrimaryKey == assetName;
    };
    const auto readNamed = [&](ContentOperation& operation) {
        const auto named = std::ranges::find_if(operation.Locations, isNamed);
        if (named != operation.Locations.end()) {
            read(*named);
        }
    };
    // A built-in asset can be found before there is a catalogue, and BuiltInOnly then spares the
    // request from fetching one.
    const bool isBuiltIn = store && !store->HasCatalogue() && std::ranges::any_of(store->Locate(assetName), isNamed);
    ContentHandle handle(Start({.Keys = {assetName},
                                .Kind = EntryKind::Asset,
                                .BuiltInOnly = isBuiltIn,
                                .AllowsUnknownKeys = true,
                                .LastStep = readNamed}));
    handle.WaitForCompletion();
    return handle;
}

} // namespace bb
