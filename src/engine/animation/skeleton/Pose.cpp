/*
 * Blends one pose towards another in place; bones and slots are matched by index, so both poses
 * must belong to the same skeleton.
 */
#include "engine/animation/skeleton/Pose.h"

#include "engine/core/Math.h"

namespace bb {

void Pose::MixFrom(const Pose& from, float share) {
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        BonePose& bone = Bones[i];
        const BonePose& old = from.Bones[i];
        // From 10 towards 350 is -20, not 340; a share of .25 leaves the bone at -5.
        bone.Angle += std::remainder(old.Angle - bone.Angle, 360.0f) * (1 - share);
        for (const auto value :
             {&BonePose::X, &BonePose::Y, &BonePose::Scale, &BonePose::ScaleX, &BonePose::ScaleY, &BonePose::Squash}) {
            bone.*value = Lerp(old.*value, bone.*value, share);
        }
    }
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        Slots[i].Alpha = Lerp(from.Slots[i].Alpha, Slots[i].Alpha, share);
    }
}

} // namespace bb
