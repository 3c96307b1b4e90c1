/*
 * Hands the listed skeletons to the atlas builder at two moments: PrepareFor bakes the data of a
 * template's skeletons ahead for a holder, and OnFirstFrame bakes the instance's own list, which
 * takes up those pages where the data is the same.
 */
#include "levels/atlas/RuntimeSkeletonAtlass.h"

#include "levels/atlas/BakedAssets.h"
#include "levels/atlas/SkeletonAtlasBuilder.h"

namespace bb {

void RuntimeSkeletonAtlass::Describe(Type<RuntimeSkeletonAtlass>& type) {
    type.Field("Animations", &RuntimeSkeletonAtlass::Animations);
}

void RuntimeSkeletonAtlass::PrepareFor(const Object& original, const Tracked& holder) {
    for (const RuntimeSkeletonAtlass* atlas : original.GetAllInChildren<RuntimeSkeletonAtlass>(Include::Inactive)) {
        for (SkeletonAnimation* skeleton : atlas->Animations) {
            if (skeleton && skeleton->GetData()) {
                SkeletonAtlasBuilder::Prepare(*skeleton->GetData(), holder);
            }
        }
    }
}

void RuntimeSkeletonAtlass::OnFirstFrame() {
    BakedAssets::Sweep();
    SkeletonAtlasBuilder::Bake(std::vector<SkeletonAnimation*>(Animations.begin(), Animations.end()));
}

} // namespace bb
