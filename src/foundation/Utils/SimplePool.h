#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace bb {

// Reuses the instances of templates that come and go often.
class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    // Makes that many instances ahead of need.
    static void Preload(Object& original, int quantity);
    static Object& Spawn(Object& original, Vec2 position, float rotation = 0, Object* parent = nullptr);
    // Puts an instance away; one that is already put away is left alone.
    static void Despawn(Object* object);

private:
    class Pool {
    public:
        Pool(Object& original, int capacity);
        Object& Spawn(Vec2 position, float rotation, Object* parent);
        void Despawn(Object& object);

    private:
        Ref<Object> _template;
        std::vector<Ref<Object>> _inactive;
        int _nextId = 1;
    };

    class PoolMember;

    static Pool& PoolOf(Object& original, int capacity);

    static inline std::map<Ref<Object>, Pool> _pools;
    static inline Ref<Object> _parent;
};

} // namespace bb
