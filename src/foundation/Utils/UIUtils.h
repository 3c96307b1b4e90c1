#pragma once

#include "engine/core/Math.h"

namespace bb {

class Canvas;
class Object;

class UIUtils {
public:
    // Where a point of the level shows, in the coordinates of an object of the canvas; (0, 0) when either is missing.
    static Vec2 WorldToScreenPoint(const Canvas* canvas, Vec2 worldPosition, const Object* parentRectangle);
};

} // namespace bb
