#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Reader.h"

namespace bb {

enum FieldFlags : unsigned {
    // Content must give the field a value.
    Required = 1,
    // The text, or each text of the list, is a translation key, which the content check looks up.
    TextKey = 2,
};

constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return static_cast<FieldFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// One described field. An `owner` is the Tracked base of an object, or a plain record itself.
class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual void Read(void* owner, const Data& data, Reader& reader) const = 0;
    virtual Data Write(void* owner) const = 0;
    virtual void Copy(void* from, void* to) const = 0;
    virtual void Remap(void* owner, const RefMap& copies) const = 0;

    std::string_view Name;
    FieldFlags Flags{};
};

// An operation that a designer event can call, with one argument or none.
class ActionInfo {
public:
    using Argument = std::shared_ptr<void>;

    virtual ~ActionInfo() = default;
    virtual void Call(Tracked& target, const void* argument) const = 0;
    virtual Argument ReadArgument(const Data&, Reader&) const { return nullptr; }
    virtual Argument RemapArgument(const Argument&, const RefMap&) const { return nullptr; }

    std::string_view Name;
    // None when the action takes no argument.
    const std::type_info* ArgumentType = nullptr;
};

// What a type has said about itself. Loading, copying, storing and checking all go by this.
class TypeInfo {
public:
    // `ignoredKey` is a key of the map that belongs to the caller.
    void ReadFields(void* owner, const Data& data, Reader& reader, std::string_view ignoredKey = {}) const;
    Data WriteFields(void* owner) const;
    void CopyFields(void* from, void* to) const;
    void RemapFields(void* owner, const RefMap& copies) const;

    std::string Name;
    int WakeOrder = 0;
    std::vector<std::unique_ptr<FieldInfo>> Fields;
    std::vector<std::unique_ptr<ActionInfo>> Actions;
    // None for a record or an abstract type.
    std::unique_ptr<Tracked> (*Create)() = nullptr;
    // Set once content has made one, for the list of types that no content uses.
    mutable bool UsedByContent = false;
};

} // namespace bb
