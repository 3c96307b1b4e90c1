/*
 * Queues actions under a lock and runs them during the component's update, in the order they were
 * added.
 */
#include "services/AdsModule/Dispatcher.h"

#include "services/AdsModule/PersistentHost.h"

namespace bb {

void Dispatcher::InitializeOnLoad() {
    AddPersistent<Dispatcher>("Dispatcher");
}

void Dispatcher::RunOnMainThread(std::function<void()> action) {
    const std::lock_guard guard(_lock);
    _backlog.push_back(std::move(action));
    _queued = true;
}

void Dispatcher::OnUpdate() {
    {
        const std::lock_guard guard(_lock);
        if (!_queued) {
            return;
        }
        // The swap lets the actions run outside the lock. An action may therefore queue another,
        // which waits for the next update.
        _actions.swap(_backlog);
        _queued = false;
    }
    for (const auto& action : _actions) {
        Guarded(this, action);
    }
    _actions.clear();
}

} // namespace bb
