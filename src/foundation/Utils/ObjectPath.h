#pragma once

#include <string>

#include "engine/core/Type.h"

namespace bb {

namespace Framework::Utility {

// Names an object by its path, as a content field.
class ObjectPath {
public:
    static void Describe(Type<ObjectPath>& type) {
        type.Field("_objectPath", &ObjectPath::_objectPath).Field("_objectName", &ObjectPath::_objectName);
    }

    const std::string& Path() const { return _objectPath; }
    const std::string& Name() const { return _objectName; }
    bool IsAssigned() const { return !_objectPath.empty(); }

private:
    std::string _objectPath;
    std::string _objectName;
};

} // namespace Framework::Utility

} // namespace bb
