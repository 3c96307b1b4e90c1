#pragma once

#include "engine/animation/skeleton/SkeletonGraphic.h"

namespace bb {

// Moves the pictures of all the images beneath its object onto shared atlas pages, on its first frame.
class BakeUIAtlas final : public Component {
public:
    static void Describe(Type<BakeUIAtlas>& type);

    // Skeletons that share the pages, as a `RuntimeSkeletonAtlass` would bake them.
    std::vector<Ref<SkeletonGraphic>> Graphics;

private:
    void OnFirstFrame() override;
};

} // namespace bb
