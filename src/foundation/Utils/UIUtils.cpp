/*
 * Takes a level position to screen pixels through the main camera view, then into the local
 * coordinates of the given rectangle.
 */
#include "foundation/Utils/UIUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace bb {

Vec2 UIUtils::WorldToScreenPoint(const Canvas* canvas, Vec2 worldPosition, const Object* parentRectangle) {
    if (!canvas || !parentRectangle) {
        return {};
    }
    return canvas->ScreenToLocal(*parentRectangle, Camera::MainView().WorldToPixels().Point(worldPosition));
}

} // namespace bb
