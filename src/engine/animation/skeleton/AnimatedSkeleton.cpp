/*
 * Joins skeleton data, a skin and an animation state, and draws the resulting pose slot by slot.
 * State and SetSkin first go through SetUpOnce, which does the setting up on first use. Advancing
 * skeletons stand in one shared list, which AdvanceAll first rids of gone or disabled owners and
 * then moves on.
 */
#include "engine/animation/skeleton/AnimatedSkeleton.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentCheck.h"

namespace bb {
namespace {

constexpr float LATEST_AMBIENT_START = 10;

// Owner and Skeleton are two sides of one object. Skeleton is a bare pointer, so read it only
// after Owner has proved to be there.
struct Advancing {
    Ref<Component> Owner;
    AnimatedSkeleton* Skeleton;
};

std::vector<Advancing> advancing;

} // namespace

void AnimatedSkeleton::AdvanceAll() {
    std::erase_if(advancing, [](const Advancing& entry) {
        if (entry.Owner) {
            entry.Skeleton->_isAdvancing = entry.Owner->IsActiveAndEnabled();
        }
        return !entry.Owner || !entry.Skeleton->_isAdvancing;
    });
    // Those that a listener enables join the list, and move from the next frame.
    for (std::size_t i = 0, count = advancing.size(); i < count; ++i) {
        // Asked again, since a listener of an earlier skeleton may have disabled or destroyed this
        // one.
        if (advancing[i].Owner && advancing[i].Owner->IsActiveAndEnabled()) {
            advancing[i].Skeleton->AdvanceFrame();
        }
    }
}

void AnimatedSkeleton::Initialize(SkeletonData* data, const std::string& skinName) {
    // Marked first, because SetSkin below calls SetUpOnce, which would otherwise come back here
    // without end. The time scale and the ambient start are set this once, so a later Initialize
    // keeps changes made to them.
    if (!std::exchange(_isSetUp, true)) {
        _state.TimeScale = _startingTimeScale;
        // So that neighbours do not blink in step.
        _state.AmbientTime = RandomStream(Ref(this).Id()).Range(0.0f, LATEST_AMBIENT_START);
    }
    _data = data;
    _skin = {};
    _state.Reset(data);
    if (!data) {
        return;
    }
    SetSkin(skinName);
    // Looked up first, because SetAnimation logs a name it cannot find.
    if (data->FindAnimation(_startingAnimation)) {
        _state.SetAnimation(0, _startingAnimation, _loop);
    }
}

void AnimatedSkeleton::UsePicturesOf(SkeletonData& copy) {
    SetUpOnce();
    // The state keeps the rig it had, so the copy's bone and slot indexes must match it.
    _data = &copy;
    if (const Skin* same = copy.FindSkin(_skin.Name)) {
        _skin = *same;
    }
}

AnimationState& AnimatedSkeleton::State() {
    SetUpOnce();
    return _state;
}

// An empty name clears track 0 without a blend. An animation that has ended without looping stays
// current, so naming it again does not replay it.
void AnimatedSkeleton::SetAnimationName(const std::string& name) {
    if (name.empty()) {
        State().SetEmptyAnimation(0, 0);
    } else if (State().CurrentName() != name) {
        State().SetAnimation(0, name, _loop);
    }
}

void AnimatedSkeleton::SetSkin(const std::string& name) {
    if (name.empty()) {
        SetSkin(Skin{});
    } else if (const Skin* skin = _data ? _data->FindSkin(name) : nullptr) {
        SetSkin(*skin);
    } else {
        Log::Error("The skeleton has no skin \"{}\".", name);
    }
}

void AnimatedSkeleton::SetSkin(Skin skin) {
    // Done first, or the setting up on first use would later put the starting skin over this one.
    SetUpOnce();
    _skin = std::move(skin);
}

Sprite* AnimatedSkeleton::PictureIn(std::string_view slot) {
    const int index = _data ? _data->FindSlot(slot) : -1;
    return index < 0 ? nullptr : PictureFor(index, State().CurrentPose().Slots[index].Show);
}

void AnimatedSkeleton::DrawPose(DrawList& list, Color tint) {
    if (!_data) {
        return;
    }
    const Pose pose = State().CurrentPose();
    const std::vector<Affine> places = _data->PlaceBones(pose);
    const Affine origin = list.State.Transform;
    for (int slot = 0; slot < std::ssize(pose.Slots); ++slot) {
        const auto& [show, alpha] = pose.Slots[slot];
        const Sprite* picture = PictureFor(slot, show);
        if (picture && alpha > 0) {
            list.State.Transform = origin * places[_data->Slots[slot].Bone];
            DrawSprite(list, *picture, AreaOnBone(*picture), tint.WithAlpha(tint.A * alpha));
        }
    }
    list.State.Transform = origin;
}

void AnimatedSkeleton::CheckNames(ContentCheck& check) const {
    if (_data && !_startingSkin.empty() && !_data->FindSkin(_startingSkin)) {
        check.Problem("the skeleton " + _data->AssetName() + " has no skin \"" + _startingSkin + "\"");
    }
    if (_data && !_startingAnimation.empty() && !_data->FindAnimation(_startingAnimation)) {
        check.Problem("the skeleton " + _data->AssetName() + " has no animation \"" + _startingAnimation + "\"");
    }
}

void AnimatedSkeleton::StartAdvancing() {
    // The flag keeps a skeleton that is disabled and enabled again between two frames from being
    // listed twice.
    if (!std::exchange(_isAdvancing, true)) {
        advancing.push_back({dynamic_cast<Component*>(this), this});
    }
}

void AnimatedSkeleton::SetUpOnce() {
    if (!_isSetUp) {
        Initialize(_data);
    }
}

Sprite* AnimatedSkeleton::PictureFor(int slot, std::string_view attachment) const {
    const Attachment* found = _skin.GetAttachment(slot, attachment);
    if (!found) {
        // The first skin is the fallback, so the data must be set and have at least one skin.
        found = _data->Skins.front().GetAttachment(slot, attachment);
    }
    return found ? found->Picture.Get() : nullptr;
}

} // namespace bb
