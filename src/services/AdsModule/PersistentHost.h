#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace bb {

// A component on an object of its own that outlives every scene.
template <class T>
T& AddPersistent(std::string name) {
    return Object::Create(std::move(name), &Scenes::Persistent().Top()).Add<T>();
}

} // namespace bb
