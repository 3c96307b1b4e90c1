/*
 * Writes an animation's keyed values into a pose, at a time turned into a fraction of the
 * duration.
 */
#include "engine/animation/skeleton/Animation.h"

#include "engine/core/Math.h"

namespace bb {

void Animation::Apply(Pose& pose, float time, bool loop) const {
    // A looping animation of 2 seconds is sampled at 0.25 when the time is 2.5.
    const float fraction = InverseLerp(0, Duration, loop ? Repeat(time, Duration) : time);
    for (const auto& [bone, lines] : BoneKeys) {
        for (const auto& [value, line] : lines) {
            pose.Bones[bone].*value = Sample(line, fraction);
        }
    }
    for (const auto& [slot, line] : ShowKeys) {
        pose.Slots[slot].Show = Sample(line, fraction);
    }
    for (const auto& [slot, line] : AlphaKeys) {
        pose.Slots[slot].Alpha = Sample(line, fraction);
    }
}

} // namespace bb
