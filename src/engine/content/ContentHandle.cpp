/*
 * Follows an operation through a pointer that copies of a handle share, so what one copy does to
 * the operation shows in the others.
 */
#include "engine/content/ContentHandle.h"

#include "engine/content/ContentQueue.h"

namespace bb {

void ContentHandle::OnCompleted(std::function<void()> callback) const {
    if (!IsDone()) {
        _operation->Callbacks.push_back(std::move(callback));
    } else if (IsValid()) {
        callback();
    }
}

void ContentHandle::WaitForCompletion() const {
    if (!IsDone()) {
        ContentQueue::Complete(*_operation);
    }
}

Wait ContentHandle::UntilDone(CancelToken token) const {
    return Until([handle = *this] { return handle.IsDone(); }, std::move(token));
}

void ContentHandle::Release() const {
    if (_operation) {
        *_operation = {};
        // Set after the reset, which drops results and pending callbacks and would clear the flag
        // too.
        _operation->IsReleased = true;
    }
}

const ContentOperation& ContentHandle::State() const {
    static const ContentOperation NONE;
    return _operation ? *_operation : NONE;
}

} // namespace bb
