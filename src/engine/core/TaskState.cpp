/*
 * Parks suspended coroutines and moves them on. WaitFor stores a frame, ResumeDue resumes it once
 * its Wait is over, and Finish resumes the tasks that await the one that ended. A dropped task has
 * its frame destroyed, gets Cancelled as its error and then finishes, so its waiters meet that
 * error as they go on.
 */
#include "engine/core/TaskState.h"

#include <utility>

#include "engine/core/Guard.h"

namespace bb {
namespace {

// Every task that has had to wait, oldest first.
std::vector<std::shared_ptr<TaskState>> scheduled;
// Tasks that failed since the last frame step; their errors are logged then unless someone has asked for them.
std::vector<std::weak_ptr<TaskState>> failed;

} // namespace

void TaskState::ResumeDue() {
    // Goes over a copy, since a resumed coroutine can start tasks that add to the list.
    for (const auto& task : std::vector(scheduled)) {
        if (task->_frame && (task->IsAbandoned() || (task->_wait && task->_wait->IsOver()))) {
            task->Resume();
        }
    }
    std::erase_if(scheduled, [](const auto& task) { return task->_done; });
    for (const auto& entry : std::exchange(failed, {})) {
        if (const auto task = entry.lock()) {
            task->LogUnseenError();
        }
    }
}

void TaskState::DropOrphans() {
    for (const auto& task : std::vector(scheduled)) {
        if (task->_frame && task->IsAbandoned()) {
            task->Drop();
        }
    }
}

void TaskState::DropAll() {
    // Destructors run by a drop can start new tasks, so this repeats until the list stays empty.
    while (!scheduled.empty()) {
        const auto tasks = std::exchange(scheduled, {});
        for (const auto& task : tasks) {
            // All are marked first, so that a waiter woken by one drop is dropped too instead of
            // running on.
            task->_cancelled = true;
        }
        for (const auto& task : tasks) {
            task->Cancel();
        }
    }
}

TaskState::~TaskState() {
    LogUnseenError();
}

void TaskState::RethrowIfFailed() {
    _errorSeen = true;
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void TaskState::WaitFor(const Wait& wait, std::coroutine_handle<> frame) {
    _wait = &wait;
    Park(frame);
}

void TaskState::WaitFor(TaskState& other, std::coroutine_handle<> frame) {
    other._waiters.push_back(shared_from_this());
    Park(frame);
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    _done = true;
    if (_error) {
        failed.push_back(self);
    }
    for (const auto& waiter : std::exchange(_waiters, {})) {
        if (waiter->_frame) {
            waiter->Resume();
        }
    }
}

void TaskState::Cancel() {
    _cancelled = true;
    if (_frame) {
        Drop();
    }
}

void TaskState::Park(std::coroutine_handle<> frame) {
    _frame = frame;
    if (!std::exchange(_scheduled, true)) {
        scheduled.push_back(shared_from_this());
    }
}

void TaskState::Resume() {
    if (IsAbandoned()) {
        Drop();
        return;
    }
    _wait = nullptr;
    // The handle is cleared before resuming, because the coroutine may park again and set it anew
    // before resume returns.
    std::exchange(_frame, nullptr).resume();
}

void TaskState::Drop() {
    // The frame's promise shares ownership of this state, perhaps as the last to do so, and
    // destroying the frame gives that up.
    const auto self = shared_from_this();
    _wait = nullptr;
    std::exchange(_frame, nullptr).destroy();
    _error = std::make_exception_ptr(Cancelled());
    Finish();
}

void TaskState::LogUnseenError() {
    if (!_error || _errorSeen) {
        return;
    }
    try {
        RethrowIfFailed();
    } catch (const Cancelled&) {
        return;
    } catch (...) {
        LogCurrentException(_owner);
    }
}

} // namespace bb
