#pragma once

#include "character/Actor/ActorStateStruct.h"
#include "character/Objects/ObstacleBase.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace bb {

// Plays an animation on a skeleton when the character passes, and another one afterwards.
class ObjectAnimationChange final : public ObstacleBase {
public:
    enum class ChangeBackEvent { None, AnimationEnd, ExitTrigger };

    static void Describe(Type<ObjectAnimationChange>& type);

    bool IsTrigger() const override { return true; }
    // A given animation replaces the effect's for good.
    void ChangeAnimation(const AnimationRef& animation = {});
    void ChangeBackAnimation();

    void SetAudioStart(SoundGroup* sound) { _effect.AudioStart = sound; }
    void SetAudioEnd(SoundGroup* sound) { _effect.AudioEnd = sound; }
    void SetAnimationLoop(bool loop) { _effect.LoopAnimation = loop; }
    void SetExitAnimation(const AnimationRef& animation) { _exitAnimation = animation; }
    void SetChangeBackEvent(ChangeBackEvent mode) { _changeBackEvent = mode; }
    // Switches the presentation of the character that the skeleton belongs to, if it belongs to one.
    static void SetActorEffects(bool enabled, const SkeletonAnimation* skeleton);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SkeletonAnimation> _skeleton;
    ActorStateStruct _effect;
    bool _undisruptable = false;
    ChangeBackEvent _changeBackEvent = ChangeBackEvent::AnimationEnd;
    AnimationRef _exitAnimation;
    bool _exitLoop = true;
};

} // namespace bb
