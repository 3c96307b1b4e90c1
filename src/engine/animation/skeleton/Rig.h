#pragma once

#include <memory>

#include "engine/animation/skeleton/Animation.h"
#include "engine/animation/skeleton/Skin.h"
#include "engine/core/Math.h"

namespace bb {

struct BoneData {
    std::string Name;
    // Parents come before their children; -1 is the skeleton's origin.
    int Parent = -1;
    Vec2 Position{};
    float Angle = 0;
    Vec2 Scale{1, 1};
};

struct SlotData {
    std::string Name;
    int Bone = 0;
    // The name of the attachment that it shows in the setup pose.
    std::string Show;
};

// The parts of a cut-out skeleton. Lengths are in art units, y up. Lookups answer -1 or none for an unknown name.
struct Rig {
    static constexpr const char* DEFAULT_SKIN = "default";

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    std::shared_ptr<const Animation> FindAnimation(std::string_view name) const;

    Pose SetupPose() const;
    // Each bone's place in the skeleton's space.
    std::vector<Affine> PlaceBones(const Pose& pose) const;

    std::vector<BoneData> Bones;
    // Back to front.
    std::vector<SlotData> Slots;
    // The first shows through wherever the skin in use has no attachment.
    std::vector<Skin> Skins{Skin{DEFAULT_SKIN}};
    std::vector<std::shared_ptr<const Animation>> Animations;
    // Always loops beneath the tracks, for blinking and the like.
    std::shared_ptr<const Animation> Ambient;
};

} // namespace bb
