#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace bb {

// After a pause, plays a list of skeletons one after another, switching each off when it is done.
class AnimationController final : public Component {
public:
    static void Describe(Type<AnimationController>& type);

    std::vector<Ref<SkeletonAnimation>> skeletonAnimations;
    // The position in the list that is being played.
    int startIndex = 0;

private:
    void OnFirstFrame() override;
    Routine Begin();
    void OnComplete();
    // None when the index is outside the list.
    SkeletonAnimation* Current() const;
    void PlayCurrent(int track) const;
};

} // namespace bb
