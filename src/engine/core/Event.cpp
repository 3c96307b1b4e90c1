#include "engine/core/Event.h"

#include <algorithm>

namespace bb {

void ListenerList::Append(const Tracked* owner, std::shared_ptr<void> function) {
    auto listeners = _listeners ? *_listeners : std::vector<Listener>{};
    std::erase_if(listeners, [](const Listener& listener) { return !listener.IsLive(); });
    listeners.push_back({owner, std::move(function)});
    _listeners = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

void ListenerList::Remove(const Tracked* owner) {
    if (!_listeners || !owner) {
        return;
    }
    auto listeners = *_listeners;
    std::erase_if(listeners, [&](const Listener& listener) { return listener.Owner.Get() == owner; });
    _listeners = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

bool ListenerList::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, &Listener::IsLive);
}

} // namespace bb
