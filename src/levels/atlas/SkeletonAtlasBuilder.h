#pragma once

#include <map>
#include <set>
#include <span>

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "levels/atlas/AtlassBuilder.h"

namespace bb {

// Makes copies of skeleton data whose pictures lie on atlas pages.
class SkeletonAtlasBuilder {
public:
    static constexpr int MAX_PICTURE_SIDE = 1024;

    // Gives each skeleton its replacement data, on pages that they share, and starts it afresh.
    static void Bake(std::span<SkeletonAnimation* const> skeletons);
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
        std::map<const SkeletonData*, std::shared_ptr<SkeletonData>> _replacements;
        std::map<const Sprite*, std::unique_ptr<Sprite>> Pictures;
    };

    Sprite& Place(Sprite& picture);

    // What Prepare made, by the data it was made for.
    static std::map<Ref<const SkeletonData>, std::weak_ptr<Products>> _prepared;

    AtlassBuilder& _atlasBuilder;
    std::shared_ptr<Products> _products = std::make_shared<Products>();
};

} // namespace bb
