#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"

namespace bb {

// The calls that content binds to an event: a list of {target: ObjectName, do: Action, with: argument}.
// The target defaults to the object itself; {asset: Name} aims at an asset; "Type.Action" picks a component.
// Without `with`, an action that takes the event's own argument is passed it.
class DesignerCalls {
public:
    void Read(const Data& data, const std::type_info* passedType, Reader& reader);
    void Remap(const RefMap& copies);
    void Run(const void* passed) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    struct Call {
        Ref<Tracked> Target;
        const ActionInfo* Action = nullptr;
        ActionInfo::Argument Fixed;
    };

    void ReadCall(const Data& data, const std::type_info* passedType, Reader& reader);

    std::vector<Call> _calls;
};

// An event that content can bind actions to. Code may listen as well, and hears it after them.
template <class... Arg>
class DesignerEventOf : public Event<Arg...> {
public:
    static_assert(sizeof...(Arg) <= 1, "a designer event passes one argument at most");

    void operator()(Arg... arg) const {
        const void* passed = nullptr;
        ((passed = &arg), ...);
        _calls.Run(passed);
        Event<Arg...>::operator()(arg...);
    }

private:
    friend struct Codec<DesignerEventOf>;

    DesignerCalls _calls;
};

using DesignerEvent = DesignerEventOf<>;

template <class... Arg>
struct Codec<DesignerEventOf<Arg...>> {
    static void Read(const Data& data, DesignerEventOf<Arg...>& event, Reader& reader) {
        const std::type_info* passedType = nullptr;
        ((passedType = &typeid(Arg)), ...);
        event._calls.Read(data, passedType, reader);
    }

    // A copy keeps what content bound, but not who listened to the original.
    static void Remap(DesignerEventOf<Arg...>& event, const RefMap& copies) {
        event.Clear();
        event._calls.Remap(copies);
    }
};

} // namespace bb
