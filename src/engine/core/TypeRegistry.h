#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/core/Type.h"

namespace bb {

// The components and assets that content can name.
class TypeRegistry {
public:
    using ByName = std::map<std::string, const TypeInfo*, std::less<>>;

    static TypeRegistry& Shared();

    template <class T>
    TypeRegistry& Add() {
        return Add(typeid(T), TypeOf<T>());
    }

    const TypeInfo* Find(std::string_view name) const;
    // The description of the object's exact type, if that is registered.
    const TypeInfo* Of(const Tracked& object) const;
    const ByName& All() const { return _byName; }

private:
    TypeRegistry& Add(std::type_index type, const TypeInfo& info);

    ByName _byName;
    std::map<std::type_index, const TypeInfo*> _byType;
};

} // namespace bb
