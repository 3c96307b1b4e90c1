#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Wait.h"

namespace bb {

// The progress of one task, shared by its coroutine, its handles and the scheduler.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    // The frame step: resumes every task whose wait is over.
    static void ResumeDue();
    // Drops the tasks whose owner is gone; called before the owners' memory is freed.
    static void DropOrphans();
    static void DropAll();

    virtual ~TaskState();

    void SetOwner(const Tracked& owner) { _owner = &owner; }
    bool IsDone() const { return _done; }
    bool HasFailed() const { return _done && _error; }
    void RethrowIfFailed();

    void WaitFor(const Wait& wait, std::coroutine_handle<> frame);
    void WaitFor(TaskState& other, std::coroutine_handle<> frame);
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    // Marks the task done and resumes those who await it.
    void Finish();
    void Cancel();

private:
    bool IsAbandoned() const { return _cancelled || (_owner.Id() != 0 && !_owner); }
    void Park(std::coroutine_handle<> frame);
    void Resume();
    void Drop();
    void LogUnseenError();

    Ref<const Tracked> _owner;
    // Set only while the coroutine is suspended.
    std::coroutine_handle<> _frame;
    const Wait* _wait = nullptr;
    std::vector<std::shared_ptr<TaskState>> _waiters;
    std::exception_ptr _error;
    bool _errorSeen = false;
    bool _scheduled = false;
    bool _cancelled = false;
    bool _done = false;
};

} // namespace bb
