#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace bb {

// A transparent sheet that pictures are copied onto, without blending. The copies are only noted here: the graphics
// device makes them when the resulting texture is first drawn.
class RenderTarget {
public:
    // Draws `region` of the texture (texture coordinates) into `area` (pixels, y up).
    void Draw(TexturePtr texture, const Rect& area, const Rect& region = WHOLE_TEXTURE);
    // Makes the sheet the content of a texture that was created blank.
    void CopyTo(Texture& texture) const;

private:
    std::vector<TextureCopy> _copies;
};

} // namespace bb
