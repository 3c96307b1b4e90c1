/*
 * Holds the delayed calls of all components in one list and runs those whose time has come. Cancel
 * only empties the owner of an entry, which RunDue erases after its loop, so cancelling from
 * inside a running call does not shift the indices.
 */
#include "engine/scene/DelayedCalls.h"

#include <vector>

#include "engine/scene/Component.h"

namespace bb {
namespace {

struct DelayedCall {
    // Absent once the call has run or was cancelled.
    Ref<Component> Owner;
    std::string Name;
    Wait Delay;
    std::function<void()> Run;
};

std::vector<DelayedCall> calls;

} // namespace

void DelayedCalls::Add(Component& owner, std::string_view name, float seconds, std::function<void()> call) {
    calls.push_back({&owner, std::string(name), Seconds(seconds), std::move(call)});
}

void DelayedCalls::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : calls) {
        // Names need not be unique: all the owner's calls of that name are cancelled.
        if (call.Owner.Get() == &owner && (!name || call.Name == *name)) {
            call.Owner = nullptr;
        }
    }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) {
    return std::ranges::any_of(calls,
                               [&](const auto& call) { return call.Owner.Get() == &owner && call.Name == name; });
}

void DelayedCalls::RunDue() {
    // By index: a call may add others.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].Owner && calls[i].Delay.IsOver()) {
            // Emptied before the call runs, so the call no longer counts as pending and may add
            // itself again under its name.
            const Ref<Component> owner = std::exchange(calls[i].Owner, nullptr);
            // The callable is moved out first, since adding calls can reallocate the list while it
            // runs.
            Guarded(owner, std::exchange(calls[i].Run, nullptr));
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.Owner; });
}

void DelayedCalls::Clear() {
    calls.clear();
}

} // namespace bb
