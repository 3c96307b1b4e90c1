#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace bb {

// Where one copy of a sheet lies on the device.
struct SheetPlace {
    // On the texture, in pixels (y up), with the margin around the copy.
    Rect Area;
    // From the texture to the device's surface, in whole pixels, so that the copy is sampled as it would be in place.
    Vec2 Shift;
};

// The copies of a sheet drawn close together, so that the device keeps their pixels and not the space between them.
struct SheetLayout {
    Vec2 Size;
    // In the order of the copies.
    std::vector<SheetPlace> Places;

    // Nothing when the copies overlap, when the sheet may be sampled between them, or when little would be saved.
    static std::optional<SheetLayout> Of(std::span<const TextureCopy> copies, TextureWrap wrap, float margin);
    // Of a point on the texture, in pixels; `hint` is the place found last, tried first.
    Vec2 Moved(Vec2 point, std::size_t& hint) const;
};

} // namespace bb
