#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Object.h"

namespace bb {

// A value at a moment, written [seconds, value] or [seconds, value, ease]. The ease is that of the way to it.
struct TimelineKey {
    float Time = 0;
    // A single number fills both parts.
    Vec2 Value{};
    Ease Easing = Ease::InOutSine;
};

template <>
struct Codec<TimelineKey> {
    static void Read(const Data& data, TimelineKey& key, Reader& reader);
};

// The keys, in order of time, of one object's properties. A property without keys is left alone; before its first
// key and after its last it has that key's value.
struct TimelineTrack {
    using Keys = std::vector<TimelineKey>;

    static void Describe(Type<TimelineTrack>& type);

    void Apply(float time) const;
    bool IsInOrder() const;

    Ref<Object> Target;
    // In its parent; from its anchor, for a part of a screen.
    Keys Position;
    Keys Rotation;
    Keys Scale;
    // Of the object's canvas group, or else its graphic or renderer.
    Keys Alpha;
    // Of the object's virtual camera.
    Keys FieldOfView;
};

} // namespace bb
