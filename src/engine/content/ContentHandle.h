#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLocation.h"
#include "engine/core/Ref.h"
#include "engine/core/Wait.h"

namespace bb {

class Scene;

// What all the handles of one operation share.
struct ContentOperation {
    OperationStatus Status = OperationStatus::None;
    std::string Error;
    DownloadStatus Download;
    std::vector<ContentLocation> Locations;
    std::vector<Ref<Tracked>> Results;
    std::int64_t Size = 0;
    bool IsReleased = false;
    std::vector<std::function<void()>> Callbacks;
};

// Follows one operation of the content service. `co_await handle` waits until it is done.
// A handle is invalid when it is empty or any copy of it has been released; it then counts as done, with status None.
class ContentHandle {
public:
    ContentHandle() = default;
    explicit ContentHandle(std::shared_ptr<ContentOperation> operation) : _operation(std::move(operation)) {}

    bool IsValid() const { return _operation && !_operation->IsReleased; }
    bool IsDone() const { return !IsValid() || Status() != OperationStatus::None; }
    OperationStatus Status() const { return State().Status; }
    bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    // Why it failed.
    const std::string& Error() const { return State().Error; }
    DownloadStatus GetDownloadStatus() const { return State().Download; }

    // Called once when the operation ends, or at once if it has. Never called after a release.
    void OnCompleted(std::function<void()> callback) const;
    // Blocks until the operation is done.
    void WaitForCompletion() const;
    Wait UntilDone(CancelToken token = {}) const;
    Wait operator co_await() const { return UntilDone(); }

    // Abandons the operation if it still runs. What it has loaded stays loaded.
    void Release() const;

protected:
    const ContentOperation& State() const;

private:
    std::shared_ptr<ContentOperation> _operation;
};

// T is an asset type, Object for a template, or Scene.
template <class T>
class AssetHandle : public ContentHandle {
public:
    using ContentHandle::ContentHandle;

    // None until the operation has succeeded.
    T* Result() const { return State().Results.empty() ? nullptr : State().Results.front().template As<T>(); }

    std::vector<Ref<T>> Results() const {
        std::vector<Ref<T>> results;
        for (const Ref<Tracked>& result : State().Results) {
            results.emplace_back(result.As<T>());
        }
        return results;
    }
};

using SceneHandle = AssetHandle<Scene>;

class LocationsHandle : public ContentHandle {
public:
    using ContentHandle::ContentHandle;
    const std::vector<ContentLocation>& Result() const { return State().Locations; }
};

class SizeHandle : public ContentHandle {
public:
    using ContentHandle::ContentHandle;
    std::int64_t Result() const { return State().Size; }
};

} // namespace bb
