#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace bb {

// The subscriptions of an event or a hook. A subscription ends with its owner.
class ListenerList {
public:
    // Ends every subscription of that owner.
    void Remove(const Tracked* owner);
    void Clear() { _listeners = nullptr; }
    bool HasListeners() const;

protected:
    struct Listener {
        Ref<const Tracked> Owner;
        std::shared_ptr<void> Function;

        bool IsLive() const { return Owner.Id() == 0 || Owner.Get(); }
    };

    void Append(const Tracked* owner, std::shared_ptr<void> function);

    // A raise goes on with the list it began with, and a copy of the event starts with the same: the list is changed
    // in place only while nothing else holds it.
    std::shared_ptr<std::vector<Listener>> _listeners;
    // How long the list was when it was last swept of ended subscriptions.
    std::size_t _swept = 0;
};

template <class Result, class... Args>
class Listeners : public ListenerList {
public:
    // The handler is a method of the owner or any callable, and takes either all the arguments or none.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Append(owner, std::make_shared<Function>([=](Args... args) mutable {
                   if constexpr (!std::is_member_function_pointer_v<Handler>) {
                       return Call(handler, args...);
                   } else if constexpr (std::is_invocable_v<Handler, Owner*, Args&...>) {
                       return static_cast<Result>((owner->*handler)(args...));
                   } else {
                       return static_cast<Result>((owner->*handler)());
                   }
               }));
    }

    // A subscription that lasts as long as the event.
    template <class Handler>
    void Add(Handler handler) {
        Add(static_cast<const Tracked*>(nullptr), std::move(handler));
    }

protected:
    using Function = std::function<Result(Args...)>;

    template <class Visit>
    void ForEach(Visit visit) const {
        const std::shared_ptr<const std::vector<Listener>> snapshot = _listeners;
        if (!snapshot) {
            return;
        }
        for (const Listener& listener : *snapshot) {
            if (listener.IsLive()) {
                try {
                    visit(*static_cast<Function*>(listener.Function.get()));
                } catch (...) {
                    LogCurrentException(listener.Owner);
                }
            }
        }
    }

private:
    template <class Handler>
    static Result Call(Handler& handler, Args&... args) {
        if constexpr (std::is_invocable_v<Handler&, Args&...>) {
            return static_cast<Result>(handler(args...));
        } else {
            return static_cast<Result>(handler());
        }
    }
};

// Calls, in subscription order, everyone who was subscribed when the raise began. May be raised re-entrantly.
template <class... Args>
class Event : public Listeners<void, Args...> {
public:
    void operator()(Args... args) const {
        this->ForEach([&](auto& function) { function(args...); });
    }
};

// A question to whoever listens: all are asked, and the last answer counts.
template <class Result, class... Args>
class Hook : public Listeners<Result, Args...> {
public:
    Result Ask(Result withoutListeners, Args... args) const {
        Result answer = std::move(withoutListeners);
        this->ForEach([&](auto& function) { answer = function(args...); });
        return answer;
    }
};

} // namespace bb
