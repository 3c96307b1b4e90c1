#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace bb {

// Moves a skeleton that does not update itself on in whole steps of game time.
class SkeletonFixedTimestep final : public Component {
public:
    static void Describe(Type<SkeletonFixedTimestep>& type);

    Ref<SkeletonAnimation> Skeleton;
    float Step = 1.0f / 30;
    // How far into its first step it starts, so that many skeletons need not step in the same frame.
    float TimeOffset = 0;

private:
    void OnUpdate() override;

    float _unspent = 0;
};

} // namespace bb
