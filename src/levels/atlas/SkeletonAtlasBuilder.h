#pragma once

#include <map>
#include <set>
#include <span>

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "levels/atlas/AtlassBuilder.h"

namespace bb {

// Makes copies of skeleton data whose pictures lie on atlas pages.
class SkeletonAtlasBuilder {
public:
    static constexpr int MAX_PICTURE_SIDE = 1024;

    // Gives each skeleton its replacement data, on pages that they share, and starts it afresh.
    static void Bake(std::span<SkeletonAnimation* const> skeletons);
    // The same for skeletons on screens, which play on as they were: a screen may have chosen their animations. Only
    // the pictures of the skins they wear or start in go on the pages; the rest of a wardrobe would fill them for
    // nothing.
    static void Bake(std::span<SkeletonGraphic* const> graphics);
    // The same onto pages that are still being filled.
    static void Bake(std::span<SkeletonGraphic* const> graphics, AtlassBuilder& pages);
    // Bakes the pictures of a skeleton still to come, whose pages are then made ready while the holder lives; Bake
    // gives a skeleton of that data these pages rather than make its own in the frame that first shows it. What an
    // earlier holder was given is taken up again while something still keeps it, such as a level that is restarting.
    static void Prepare(SkeletonData& data, const Tracked& holder);
    // False when one of its pictures is too large to share a page.
    static bool Valid(const SkeletonData& data);

    explicit SkeletonAtlasBuilder(AtlassBuilder& atlasBuilder) : _atlasBuilder(atlasBuilder) {}

    // The same copy for every call with that source; the source itself when it is not valid.
    // A copy lives as long as this builder, and after that as long as the skeletons that Bake gave it to.
    SkeletonData& GetReplacements(SkeletonData& source);

private:
    // Everything that one builder has made.
    struct Products : Tracked {
        std::map<const SkeletonData*, std::shared_ptr<SkeletonData>> Replacements;
        std::map<const Sprite*, std::unique_ptr<Sprite>> Pictures;
    };

    Sprite& Place(Sprite& picture);

    // What Prepare made, by the data it was made for.
    static std::map<Ref<const SkeletonData>, std::weak_ptr<Products>> _prepared;

    AtlassBuilder& _atlasBuilder;
    // When not empty, the only pictures that are moved; copies keep the others.
    std::set<const Sprite*> _wanted;
    std::shared_ptr<Products> _products = std::make_shared<Products>();
};

} // namespace bb
