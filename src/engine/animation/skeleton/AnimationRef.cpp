/*
 * Answers for the name and length of an animation that may be absent, and reads such a reference
 * from text by finding the skeleton first and then the animation in it.
 */
#include "engine/animation/skeleton/AnimationRef.h"

#include "engine/animation/skeleton/SkeletonData.h"

namespace bb {

std::string AnimationRef::Name() const {
    return _animation ? _animation->Name : "";
}

float AnimationRef::Duration() const {
    return _animation ? _animation->Duration : 0;
}

void Codec<AnimationRef>::Read(const Data& data, AnimationRef& value, Reader& reader) {
    // The last slash divides, so the skeleton's name may hold slashes itself: A/B/run gives A/B
    // and run.
    const std::size_t slash = data.Text().rfind('/');
    if (slash == std::string::npos) {
        reader.Problem(data, "expected an animation, written as Skeleton/animation");
        return;
    }
    Data skeletonName = Data::String(data.Text().substr(0, slash));
    // Carries the place over, so that a problem with the skeleton's name can be reported there.
    skeletonName.Place = data.Place;
    Ref<SkeletonData> skeleton;
    ReadValue(skeletonName, skeleton, reader);
    if (!skeleton) {
        return;
    }
    const std::string name = data.Text().substr(slash + 1);
    if (auto animation = skeleton->FindAnimation(name)) {
        value = AnimationRef(std::move(animation));
    } else {
        reader.Problem(data, "the skeleton " + skeleton->AssetName() + " has no animation \"" + name + "\"");
    }
}

} // namespace bb
