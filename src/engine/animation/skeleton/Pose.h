#pragma once

#include <string_view>
#include <vector>

namespace bb {

// How far a bone is from its place in the setup pose.
struct BonePose {
    float X = 0;
    float Y = 0;
    float Angle = 0;
    float Scale = 1;
    float ScaleX = 1;
    float ScaleY = 1;
    // Scales the height and keeps the area.
    float Squash = 1;
};

struct SlotPose {
    // The name of the attachment that the slot shows.
    std::string_view Show;
    float Alpha = 1;
};

// Everything that animations change, for each bone and slot of one skeleton.
struct Pose {
    // Moves this pose back towards `from`, leaving `share` of it. Bones turn the short way; attachments stay.
    void MixFrom(const Pose& from, float share);

    std::vector<BonePose> Bones;
    std::vector<SlotPose> Slots;
};

} // namespace bb
