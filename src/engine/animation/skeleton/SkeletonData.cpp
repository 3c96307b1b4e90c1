/*
 * Builds a skeleton from its written parts once the asset has loaded, on top of a copy of its base
 * if it has one. The parts are handed to a RigReader, and the finished rig is then measured for
 * its reach. Pictures and CopyWithPictures work on that finished rig, so they are of use only
 * after loading.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include <set>
#include <utility>

#include "engine/animation/skeleton/RigReader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentReader.h"

namespace bb {
namespace {

// How far animations may carry a picture beyond the setup pose, as a share of that pose's longer side.
constexpr float REACH_MARGIN = 0.5f;

// A template, so that one walk serves both reading from const skins and replacing pictures in
// others. Attachments without a picture are passed over, so a visitor may dereference what it
// gets.
template <class Skins, class Visit>
void ForEachPicture(Skins& skins, Visit visit) {
    for (auto& skin : skins) {
        for (auto& [slot, named] : skin.Attachments) {
            for (auto& [name, attachment] : named) {
                if (attachment.Picture) {
                    visit(slot, attachment.Picture);
                }
            }
        }
    }
}

} // namespace

void SkeletonData::Describe(Type<SkeletonData>& type) {
    type.Field("Base", &SkeletonData::_base)
        .Field("Bones", &SkeletonData::_bones)
        .Field("Slots", &SkeletonData::_slots)
        .Field("Skins", &SkeletonData::_skins)
        .Field("Animations", &SkeletonData::_animations)
        .Field("Ambient", &SkeletonData::_ambient);
}

void SkeletonData::OnLoaded() {
    if (_base) {
        // Copies only the rig; the reach is measured anew, as the entries below may change it.
        Rig::operator=(*_base);
    }
    ContentReader content;
    RigReader reader(*this, content);
    // The exchange leaves each field empty, so the written form does not linger once it has been
    // read.
    reader.ReadBones(std::exchange(_bones, {}));
    reader.ReadSlots(std::exchange(_slots, {}));
    reader.ReadSkins(std::exchange(_skins, {}));
    reader.ReadAnimations(std::exchange(_animations, {}));
    reader.ReadAmbient(std::exchange(_ambient, {}));
    MeasureReach();
}

std::vector<Ref<Sprite>> SkeletonData::Pictures() const {
    std::set<Ref<Sprite>> pictures;
    ForEachPicture(Skins, [&](int, const Ref<Sprite>& picture) { pictures.insert(picture); });
    return {pictures.begin(), pictures.end()};
}

std::shared_ptr<SkeletonData> SkeletonData::CopyWithPictures(const std::function<Ref<Sprite>(Sprite&)>& replace) const {
    auto copy = std::make_shared<SkeletonData>();
    copy->SetAssetName(AssetName());
    // Animations are held by shared pointers, so the copy shares them with this skeleton. The
    // reach is carried over, not measured from the new pictures.
    copy->Rig::operator=(*this);
    copy->_reach = _reach;
    ForEachPicture(copy->Skins, [&](int, Ref<Sprite>& picture) { picture = replace(*picture); });
    return copy;
}

void SkeletonData::MeasureReach() {
    const std::vector<Affine> places = PlaceBones(SetupPose());
    Rect bounds;
    // Counts the pictures of all skins, including attachments that the setup pose does not show.
    ForEachPicture(Skins, [&](int slot, const Ref<Sprite>& picture) {
        bounds = bounds.Including(places[Slots[slot].Bone].Bounds(AreaOnBone(*picture)));
    });
    // Bounds of 100 by 60 give a margin of 50 on both axes.
    _reach = bounds.Grown(Vec2(std::max(bounds.Width(), bounds.Height()) * REACH_MARGIN));
}

} // namespace bb
