#pragma once

#include <optional>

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

private:
    struct Unread {
        Component* Target;
        const TypeInfo* Type;
        const Data* Fields;
    };

    void Shape(Object& object, const Data& description);
    void ShapeChildren(Object& parent, const Data& descriptions);
    void AddComponent(Object& object, const std::string& key, const Data& fields);
    void ReadFields();
    std::unique_ptr<Object> Copy(const Object& original);

    // Fields are read only when the whole tree stands, so that they can refer to any part of it.
    std::vector<Unread> _unread;
    RefMap _copies;
};

} // namespace bb
