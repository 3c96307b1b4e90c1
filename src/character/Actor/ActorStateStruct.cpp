/*
 * Plays the animation, sounds and spawned effects of one character state when it is entered and
 * left. PlayAtStart and PlayAtEnd lead to the separate play methods, which can also be called
 * alone. The two sound handles are kept between calls so that a later call can stop what an
 * earlier one began. Spawned effects are not kept, so nothing here ends them.
 */
#include "character/Actor/ActorStateStruct.h"

#include <utility>

#include "engine/animation/skeleton/AnimatedSkeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Utils/CameraManager.h"

namespace bb {

namespace {

bool IsPlaying(const SoundController* sound) {
    return sound && sound->Source().IsPlaying();
}

} // namespace

void ActorStateStruct::Describe(Type<ActorStateStruct>& type) {
    type.Field("Animation", &ActorStateStruct::Animation)
        .Field("AnimationSpeed", &ActorStateStruct::AnimationSpeed)
        .Field("LoopAnimation", &ActorStateStruct::LoopAnimation)
        .Field("AudioStart", &ActorStateStruct::AudioStart)
        .Field("AudioEnd", &ActorStateStruct::AudioEnd)
        .Field("FXMode", &ActorStateStruct::FXMode)
        .Field("FXObject", &ActorStateStruct::FXObject)
        .Field("FXParenting", &ActorStateStruct::FXParenting)
        .Field("FXOffset", &ActorStateStruct::FXOffset)
        .Field("FXScale", &ActorStateStruct::FXScale);
}

// The animation needs no parent, so it plays even where sound and effect are left out.
void ActorStateStruct::PlayAtStart(AnimatedSkeleton* skeleton, Object* parent) {
    PlayAnimation(skeleton);
    if (parent) {
        PlayAudioStart(parent);
        PlayFXStart(parent);
    }
}

void ActorStateStruct::PlayAtEnd(Object* parent) {
    if (parent) {
        PlayAudioEnd(parent);
        PlayFXEnd(parent);
    }
}

// Without an Animation the skeleton keeps both its current animation and its current speed.
void ActorStateStruct::PlayAnimation(AnimatedSkeleton* skeleton) const {
    if (skeleton && Animation) {
        skeleton->State().SetAnimation(0, Animation, LoopAnimation);
        skeleton->State().TimeScale = AnimationSpeed;
    }
}

void ActorStateStruct::PlayAudioStart(Object* parent) {
    if (!AudioStart) {
        return;
    }
    if (_soundStart && IsPlaying(_soundEnd)) {
        _soundStart->Stop();
    }
    _soundStart = PlaySound(AudioStart, parent);
}

void ActorStateStruct::PlayAudioEnd(Object* parent) {
    // The start sound is cut even when there is no end sound to follow it, so a long or looping
    // one does not outlast the state.
    if (IsPlaying(_soundStart)) {
        _soundStart->Stop();
    }
    if (AudioEnd) {
        _soundEnd = PlaySound(AudioEnd, parent);
    }
}

void ActorStateStruct::PlayFXStart(Object* parent) const {
    if (parent && IsFXAtStart()) {
        PlayFX(*parent, true);
    }
}

void ActorStateStruct::PlayFXEnd(Object* parent) const {
    if (parent && IsFXAtEnd()) {
        PlayFX(*parent, false);
    }
}

// Stops sounds only; the animation and any spawned effects go on.
void ActorStateStruct::StopAll() const {
    if (_soundStart) {
        _soundStart->Stop();
    }
    if (_soundEnd) {
        _soundEnd->Stop();
    }
}

bool ActorStateStruct::IsPlayingAnimation(std::string_view animationName) const {
    return Animation && Animation.Name() == animationName;
}

Ref<SoundController> ActorStateStruct::PlaySound(SoundGroup* sound, Object* parent) {
    // The flag is read and cleared in one step, so it swallows a single sound. A state without a
    // sound to play returns before this point and leaves the flag set for later.
    if (std::exchange(SkipAudio, false)) {
        return nullptr;
    }
    return AudioManagerForSoundGroups::PlaySoundGroupDataFX(sound, parent);
}

void ActorStateStruct::PlayFX(Object& owner, bool inside) const {
    if (!FXObject) {
        return;
    }
    const FXSpawnMode shake = inside ? FXSpawnMode::ShakeCameraAtStart : FXSpawnMode::ShakeCameraAtEnd;
    if (IsFXSpawn()) {
        SpawnFX(owner);
    } else if (inside ? IsFXActive() : IsFXInactive()) {
        FXObject->SetActive(inside);
    } else if (IsMode(shake, FXSpawnMode::ShakeCameraAtStartAndEnd) && CameraManager::Instance) {
        CameraManager::Instance->Shake();
    }
}

void ActorStateStruct::SpawnFX(Object& owner) const {
    // The offset is added as it is, not turned with the owner, although the effect does take the
    // owner's rotation.
    Object& effect = Instantiate(*FXObject, owner.Position() + FXOffset, owner.Rotation(), ParentOfFX(owner));
    if (FXScale > 0) {
        effect.SetLocalScale(Vec2(FXScale));
    }
}

// A null result leaves the effect without a parent, so it does not follow the character. A
// Grandparent that does not exist ends the same way as None.
Object* ActorStateStruct::ParentOfFX(Object& owner) const {
    switch (FXParenting) {
        case FXSpawnParenting::Parent:
            return owner.Parent();
        case FXSpawnParenting::Grandparent:
            return owner.Parent() ? owner.Parent()->Parent() : nullptr;
        case FXSpawnParenting::None:
            return nullptr;
        default:
            return &owner;
    }
}

} // namespace bb
