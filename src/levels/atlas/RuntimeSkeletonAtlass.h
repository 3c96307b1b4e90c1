#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace bb {

// Moves the pictures of the listed skeletons onto shared atlas pages, on its first frame.
class RuntimeSkeletonAtlass final : public Component {
public:
    static void Describe(Type<RuntimeSkeletonAtlass>& type);
    // Bakes ahead the skeletons that copies of this template will bake on their first frame, for as long as the holder
    // lives: their pages are made ready before a copy is first shown.
    static void PrepareFor(const Object& original, const Tracked& holder);

    std::vector<Ref<SkeletonAnimation>> Animations;

private:
    void OnFirstFrame() override;
};

} // namespace bb
