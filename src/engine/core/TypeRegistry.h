#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Type.h"

namespace bb {

class Data;

// The components and assets that content can name.
class TypeRegistry {
public:
    using ByName = std::map<std::string, const TypeInfo*, std::less<>>;

    static TypeRegistry& Shared();

    template <class T>
    TypeRegistry& Add() {
        return Add(typeid(T), TypeOf<T>());
    }
    // A type that code adds to objects as it runs, so that no content needs to name it.
    template <class T>
    TypeRegistry& AddForCode() {
        Add<T>();
        _forCode.insert(TypeOf<T>().Name);
        return *this;
    }

    // Finishes a scene as it is made from its source, the way its editor would: it is given the scene's objects as
    // written out, before anything is built from them, and never runs in a game that plays from bundles.
    using SceneStep = void (*)(Data& objects);
    TypeRegistry& AddSceneStep(SceneStep step) {
        _sceneSteps.push_back(step);
        return *this;
    }
    const std::vector<SceneStep>& SceneSteps() const { return _sceneSteps; }

    const TypeInfo* Find(std::string_view name) const;
    // The description of the object's exact type, if that is registered.
    const TypeInfo* Of(const Tracked& object) const;
    const ByName& All() const { return _byName; }
    bool IsForCode(std::string_view name) const { return _forCode.contains(name); }

private:
    TypeRegistry& Add(std::type_index type, const TypeInfo& info);

    ByName _byName;
    std::map<std::type_index, const TypeInfo*> _byType;
    std::set<std::string, std::less<>> _forCode;
    std::vector<SceneStep> _sceneSteps;
};

} // namespace bb
