#pragma once

#include <unordered_map>

#include "levels/atlas/AtlassBuilder.h"

namespace bb {

// Copies sprites onto atlas pages, shrinking the large ones.
class GraphicUtils {
public:
    // From each source sprite to its copy.
    using Replacements = std::unordered_map<const Sprite*, std::shared_ptr<Sprite>>;

    struct Reduced {
        TexturePtr Copy;
        float Ratio = 0;
    };

    static constexpr int MAX_SPRITE_SIDE = 512;
    static constexpr float ANY_DETAIL = 1e6f;

    // A smaller copy when the texture's larger side exceeds `maxSize`, else nothing.
    static std::optional<Reduced> CapSize(const TexturePtr& texture, int maxSize);
    static TexturePtr Resize(const TexturePtr& texture, int targetX, int targetY);
    // The copies keep their size in the world. Their pages are empty until the builder is completed.
    static Replacements AtlassTextures(AtlassBuilder& builder, const std::vector<const Sprite*>& sprites,
                                       float maxPixelsPerUnit = ANY_DETAIL);
    // Pages have no mipmaps, so art that is much finer than the screen would glitter there. This is the most detail
    // that the world's pictures can use on the screen as it is now.
    static float UsefulPixelsPerUnit();
    // The order that packs best.
    static void SortLargestFirst(std::vector<const Sprite*>& sprites);
};

} // namespace bb
