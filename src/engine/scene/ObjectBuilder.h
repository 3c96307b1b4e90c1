#pragma once

#include <chrono>
#include <optional>

#include "engine/scene/AssetPrefetch.h"
#include "engine/scene/Object.h"

namespace bb {

// Makes trees of objects, from expanded content or as copies. In content an object is a map: the keys name, at,
// rotation, scale, tag, layer, active and children are its own, and every other key is a component with its fields.
class ObjectBuilder {
public:
    struct Pose {
        Vec2 Position;
        float Rotation;
    };

    // Neither wakes anything. Faults go to ContentCheck::Report.
    static void Fill(Object& blank, const Data& description);
    static void FillChildren(Object& parent, const Data& descriptions);

    static Object& Instantiate(const Object& original, Object* parent, std::optional<Pose> pose);

    // Or in steps, so that a large tree need not be built in one frame: the shape of the whole first, then the fields.
    void ShapeChildren(Object& parent, const Data& descriptions);
    // Goes on until `until`, and true when every field is read. Short of the end of time it builds first, one at a
    // time, the assets that the texts in a component's fields name, so that one component that names many is spread
    // too; each call builds one asset or reads one component's fields at least.
    bool ReadFieldsUntil(std::chrono::steady_clock::time_point until);

private:
    struct Unread {
        Component* Target;
        const TypeInfo* Type;
        const Data* Fields;
    };

    void Shape(Object& object, const Data& description);
    void AddComponent(Object& object, const std::string& key, const Data& fields);
    bool PrefetchNext();
    void ReadFields(const Unread& unread);
    void CheckAll();
    std::unique_ptr<Object> Copy(const Object& original);

    // Fields are read only when the whole tree stands, so that they can refer to any part of it.
    std::vector<Unread> _unread;
    std::size_t _read = 0;
    // Of what the fields of the next component to read name.
    AssetPrefetch _prefetch;
    bool _isPrefetching = false;
    RefMap _copies;
};

} // namespace bb
