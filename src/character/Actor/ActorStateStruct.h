#pragma once

#include "engine/animation/skeleton/AnimationRef.h"
#include "engine/scene/Object.h"

namespace bb {

class AnimatedSkeleton;
class SoundController;
class SoundGroup;

enum class FXSpawnMode {
    None,
    SpawnAtStart,
    SpawnAtEnd,
    SpawnAtStartAndEnd,
    ActivateAtStart,
    DeactivateAtEnd,
    ActiveWhileInside,
    ShakeCameraAtStart,
    ShakeCameraAtEnd,
    ShakeCameraAtStartAndEnd,
};

// Where a spawned effect is attached, seen from the object that plays it.
enum class FXSpawnParenting { Self, Parent, Grandparent, None };

// How one state looks and sounds: an animation, a start and an end sound, and an effect.
// Without a `parent` to play them at, there is neither sound nor effect.
class ActorStateStruct {
public:
    static void Describe(Type<ActorStateStruct>& type);

    AnimationRef Animation;
    float AnimationSpeed = 1;
    bool LoopAnimation = false;
    Ref<SoundGroup> AudioStart;
    Ref<SoundGroup> AudioEnd;
    FXSpawnMode FXMode = FXSpawnMode::None;
    Ref<Object> FXObject;
    FXSpawnParenting FXParenting = FXSpawnParenting::Self;
    Vec2 FXOffset{};
    float FXScale = 1; // 0 keeps the template's own
    // Swallows the next sound.
    bool SkipAudio = false;

    void PlayAtStart(AnimatedSkeleton* skeleton, Object* parent);
    void PlayAtEnd(Object* parent);
    void PlayAnimation(AnimatedSkeleton* skeleton) const;
    void PlayAudioStart(Object* parent);
    void PlayAudioEnd(Object* parent);
    // These two act only in the spawning modes.
    void PlayFXStart(Object* parent) const;
    void PlayFXEnd(Object* parent) const;
    void StopAll() const;

    bool IsPlayingAnimation(std::string_view animationName) const;

    bool IsFXSpawn() const { return IsFXAtStart() || IsFXAtEnd(); }
    bool IsFXAtStart() const { return IsMode(FXSpawnMode::SpawnAtStart, FXSpawnMode::SpawnAtStartAndEnd); }
    bool IsFXAtEnd() const { return IsMode(FXSpawnMode::SpawnAtEnd, FXSpawnMode::SpawnAtStartAndEnd); }
    bool IsFXActive() const { return IsMode(FXSpawnMode::ActivateAtStart, FXSpawnMode::ActiveWhileInside); }
    bool IsFXInactive() const { return IsMode(FXSpawnMode::DeactivateAtEnd, FXSpawnMode::ActiveWhileInside); }
    bool IsNotFXSpawn() const { return !IsFXSpawn() || !FXObject; }
    bool ShowFXObject() const { return IsFXSpawn() || IsFXActive() || IsFXInactive(); }

private:
    bool IsMode(FXSpawnMode one, FXSpawnMode other) const { return FXMode == one || FXMode == other; }
    Ref<SoundController> PlaySound(SoundGroup* sound, Object* parent);
    void PlayFX(Object& owner, bool inside) const;
    void SpawnFX(Object& owner) const;
    Object* ParentOfFX(Object& owner) const;

    Ref<SoundController> _soundStart;
    Ref<SoundController> _soundEnd;
};

} // namespace bb
