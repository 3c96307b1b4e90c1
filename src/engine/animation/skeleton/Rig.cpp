/*
 * Finds a skeleton's parts by name and works out where its bones stand. SetupPose gives a pose
 * with one entry for each bone and slot, and PlaceBones turns a pose of that size into transforms
 * in the order of the bones. Lookups walk the lists, and the first match wins.
 */
#include "engine/animation/skeleton/Rig.h"

namespace bb {
namespace {

// Keeps the division by the squash away from zero and from negative values.
constexpr float LEAST_SQUASH = 0.01f;

template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const T& item) { return item.Name == name; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

int Rig::FindBone(std::string_view name) const {
    return IndexOf(Bones, name);
}

int Rig::FindSlot(std::string_view name) const {
    return IndexOf(Slots, name);
}

const Skin* Rig::FindSkin(std::string_view name) const {
    const int index = IndexOf(Skins, name);
    return index < 0 ? nullptr : &Skins[index];
}

std::shared_ptr<const Animation> Rig::FindAnimation(std::string_view name) const {
    for (const auto& animation : Animations) {
        if (animation->Name == name) {
            return animation;
        }
    }
    return nullptr;
}

Pose Rig::SetupPose() const {
    Pose pose;
    pose.Bones.resize(Bones.size());
    pose.Slots.reserve(Slots.size());
    for (const SlotData& slot : Slots) {
        // The pose views the rig's own text, so it must not outlive the rig or a change to its
        // slots.
        pose.Slots.push_back({slot.Show});
    }
    return pose;
}

std::vector<Affine> Rig::PlaceBones(const Pose& pose) const {
    std::vector<Affine> places;
    places.reserve(Bones.size());
    for (const BoneData& bone : Bones) {
        // The number of places so far is this bone's index. A squash of .5 makes it twice as wide
        // and half as high.
        const BonePose& moved = pose.Bones[places.size()];
        const float squash = std::max(moved.Squash, LEAST_SQUASH);
        const Vec2 scale = bone.Scale * moved.Scale * Vec2(moved.ScaleX / squash, moved.ScaleY * squash);
        const Affine local = Affine::From(bone.Position + Vec2(moved.X, moved.Y), bone.Angle + moved.Angle, scale);
        places.push_back(bone.Parent < 0 ? local : places[bone.Parent] * local);
    }
    return places;
}

} // namespace bb
