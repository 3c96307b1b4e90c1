#pragma once

#include "engine/content/ContentHandle.h"

namespace bb {

class Object;

// Ties a content handle to the life of an object.
class HandleAutoReleaseExtensions {
public:
    static void ReleaseOnDestroy(const ContentHandle& handle, Object& object);
};

} // namespace bb
