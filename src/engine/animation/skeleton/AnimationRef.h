#pragma once

#include <memory>
#include <string>

#include "engine/core/Codec.h"

namespace bb {

struct Animation;

// Names an animation of a skeleton, as "Skeleton/animation" in content. It can be played on any skeleton that has an
// animation of that name.
class AnimationRef {
public:
    AnimationRef() = default;
    explicit AnimationRef(std::shared_ptr<const Animation> animation) : _animation(std::move(animation)) {}

    explicit operator bool() const { return _animation != nullptr; }
    bool operator==(const AnimationRef&) const = default;
    // Empty and 0 when nothing is referred to.
    std::string Name() const;
    float Duration() const;

private:
    std::shared_ptr<const Animation> _animation;
};

template <>
struct Codec<AnimationRef> {
    static void Read(const Data& data, AnimationRef& value, Reader& reader);
};

} // namespace bb
