/*
 * Keeps one pool for each template in a static map and hands out instances that were put away
 * before making new ones. Each new instance gets a PoolMember that points to its pool, so Despawn
 * needs nothing but the object.
 */
#include "foundation/Utils/SimplePool.h"

namespace bb {

class SimplePool::PoolMember final : public Component {
public:
    // Pools are never removed.
    Pool* MyPool = nullptr;
};

SimplePool::Pool::Pool(Object& original, int capacity) : _template(&original) {
    _inactive.reserve(std::max(capacity, 0));
}

Object& SimplePool::Pool::Spawn(Vec2 position, float rotation, Object* parent) {
    Ref<Object> instance;
    // Entries whose object no longer exists are dropped on the way. The pop also runs after a live
    // one is found, so an instance in use is not in the list.
    for (; !instance && !_inactive.empty(); _inactive.pop_back()) {
        instance = _inactive.back();
    }
    if (!instance) {
        instance = &Instantiate(*_template, position, rotation, parent);
        instance->SetName(fmt::format("{} ({})", _template->Name(), _nextId++));
        instance->Add<PoolMember>().MyPool = this;
    }
    instance->SetParent(parent);
    instance->SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    return *instance;
}

void SimplePool::Pool::Despawn(Object& object) {
    // A second entry for the same object would let two callers be given it at once.
    if (std::ranges::find(_inactive, Ref(&object)) == _inactive.end()) {
        _inactive.emplace_back(&object);
        object.SetActive(false);
    }
}

void SimplePool::Preload(Object& original, int quantity) {
    Pool& pool = PoolOf(original, quantity);
    if (!_parent) {
        _parent = &Object::Create("Simple Pool");
    }
    // All are taken out before any goes back. Putting each away at once would let the next Spawn
    // return it again, and a quantity of 3 would make one instance.
    std::vector<Object*> instances;
    for (int i = 0; i < quantity; ++i) {
        instances.push_back(&pool.Spawn({}, 0, _parent));
    }
    for (Object* instance : instances) {
        pool.Despawn(*instance);
    }
}

Object& SimplePool::Spawn(Object& original, Vec2 position, float rotation, Object* parent) {
    return PoolOf(original, DEFAULT_POOL_SIZE).Spawn(position, rotation, parent);
}

void SimplePool::Despawn(Object* object) {
    if (!object) {
        return;
    }
    if (const PoolMember* member = object->Get<PoolMember>()) {
        member->MyPool->Despawn(*object);
        return;
    }
    Log::Info("Object '{}' wasn't spawned from a pool. Destroying it instead.", object->Name());
    object->Destroy();
}

SimplePool::Pool& SimplePool::PoolOf(Object& original, int capacity) {
    // An existing pool is kept and the capacity is then ignored. Map elements do not move when
    // others are added, so the MyPool pointers stay valid.
    return _pools.try_emplace(&original, original, capacity).first->second;
}

} // namespace bb
