/*
 * Collects copies in call order; CopyTo replaces the texture's list and raises its revision.
 */
#include "engine/render/RenderTarget.h"

namespace bb {

void RenderTarget::Draw(TexturePtr texture, const Rect& area, const Rect& region) {
    _copies.push_back({std::move(texture), region, area});
}

void RenderTarget::CopyTo(Texture& texture) const {
    texture._copies = _copies;
    ++texture._revision;
}

} // namespace bb
