#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace bb {

class Bitmap;

// Where a picture has paint, in fractions of its size, so that its empty parts are never drawn.
struct Coverage {
    static Coverage Of(const Bitmap& bitmap);

    // Holds all the paint.
    Rect Painted;
    // A fully opaque band across the whole width; may have no height.
    Rect Solid;
    // The paint outside the band: where it is not opaque, and the opaque rest of it, short of the filtering margin.
    std::vector<Rect> Blended;
    std::vector<Rect> Opaque;
    // A fully opaque rectangle around the centre, short of the filtering margin; may be empty. It holds the middle of
    // a framed panel.
    Rect Core;
    // Strong paint lies on the picture's rim, as on a tile that must meet its neighbour.
    bool ReachesRim = false;
};

} // namespace bb
