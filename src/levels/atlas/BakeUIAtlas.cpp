/*
 * Gathers the sprites of all images beneath the object, copies those on small textures to atlas
 * pages and gives each image its copy. The sprites are sorted before packing, and the pages are
 * completed before the images are switched over.
 */
#include "levels/atlas/BakeUIAtlas.h"

#include "engine/ui/Image.h"
#include "levels/atlas/BakedAssets.h"
#include "levels/atlas/GraphicUtils.h"

namespace bb {
namespace {

// The whole texture counts, not the sprite's part of it: a 64 pixel icon on a 1024 pixel sheet
// stays there.
bool IsSmall(const Texture& texture) {
    return std::max(texture.Width(), texture.Height()) <= GraphicUtils::MAX_SPRITE_SIDE;
}

} // namespace

void BakeUIAtlas::OnFirstFrame() {
    BakedAssets::Sweep();
    const std::vector<Image*> images = GetObject().GetAllInChildren<Image>(Include::Inactive);
    // Destroyed when this function returns, so images that borrow it must have received their
    // atlas copy by then.
    const std::unique_ptr<Sprite> white = Sprite::Create(Texture::White());
    std::vector<const Sprite*> sprites;
    for (Image* image : images) {
        if (!image->GetSprite()) {
            image->SetSprite(white.get());
        }
        if (IsSmall(*image->GetSprite()->GetTexture())) {
            sprites.push_back(image->GetSprite());
        }
    }
    GraphicUtils::SortLargestFirst(sprites);
    AtlassBuilder builder;
    const auto replacements = GraphicUtils::AtlassTextures(builder, sprites);
    builder.Complete();
    for (Image* image : images) {
        const auto found = replacements.find(image->GetSprite());
        if (found != replacements.end()) {
            image->SetSprite(found->second.get());
            BakedAssets::Keep(found->second, *image);
        }
    }
}

} // namespace bb
