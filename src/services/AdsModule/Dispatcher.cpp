#include "services/AdsModule/Dispatcher.h"

#include "services/AdsModule/PersistentHost.h"

namespace bb {

void Dispatcher::InitializeOnLoad() {
    AddPersistent<Dispatcher>("Dispatcher");
}

void Dispatcher::RunOnMainThread(std::function<void()> action) {
    const std::lock_guard guard(_lock);
    _backlog.push_back(std::move(action));
}

void Dispatcher::OnUpdate() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard guard(_lock);
        actions.swap(_backlog);
    }
    for (const auto& action : actions) {
        Guarded(this, action);
    }
}

} // namespace bb
