#include "engine/core/Event.h"

#include <algorithm>

namespace bb {

namespace {

// Ended subscriptions are swept out once the list has doubled since the last sweep, or reached this, so that adding
// many subscriptions to one event takes time in proportion to them.
constexpr std::size_t FIRST_SWEEP = 8;

} // namespace

void ListenerList::Append(const Tracked* owner, std::shared_ptr<void> function) {
    if (!_listeners || _listeners.use_count() > 1) {
        _listeners = std::make_shared<std::vector<Listener>>(_listeners ? *_listeners : std::vector<Listener>{});
    }
    if (_listeners->size() >= std::max(2 * _swept, FIRST_SWEEP)) {
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener.IsLive(); });
        _swept = _listeners->size();
    }
    _listeners->push_back({owner, std::move(function)});
}

void ListenerList::Remove(const Tracked* owner) {
    if (!_listeners || !owner) {
        return;
    }
    if (_listeners.use_count() > 1) {
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    }
    std::erase_if(*_listeners, [&](const Listener& listener) { return listener.Owner.Get() == owner; });
    _swept = std::min(_swept, _listeners->size());
}

bool ListenerList::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, &Listener::IsLive);
}

} // namespace bb
