#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace bb {

class Component;

// The calls that components have put off, in game time. They also run on inactive objects.
class DelayedCalls {
public:
    static void Add(Component& owner, std::string_view name, float seconds, std::function<void()> call);
    // Without a name, all of the owner's.
    static void Cancel(const Component& owner, std::optional<std::string_view> name);
    static bool IsPending(const Component& owner, std::string_view name);
    static void RunDue();
    static void Clear();
};

} // namespace bb
