/*
 * Finds type descriptions by name or by an object's type, holding pointers to them, so they must
 * outlive the registry's use.
 */
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace bb {

TypeRegistry& TypeRegistry::Shared() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry& TypeRegistry::Add(std::type_index type, const TypeInfo& info) {
    // A taken name keeps its first entry, so adding the same type again is harmless, while another
    // type of that name throws.
    if (_byName.emplace(info.Name, &info).first->second != &info) {
        throw std::logic_error("Two types are named " + info.Name);
    }
    _byType.emplace(type, &info);
    return *this;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Of(const Tracked& object) const {
    const auto found = _byType.find(typeid(object));
    return found == _byType.end() ? nullptr : found->second;
}

} // namespace bb
