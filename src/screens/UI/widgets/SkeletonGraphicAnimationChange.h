#pragma once

#include "character/Actor/ActorStateStruct.h"
#include "engine/scene/Component.h"

namespace bb {

class SkeletonGraphic;

// Breaks up the idling of a skeleton on a screen with other animations, on request and at random times.
class SkeletonGraphicAnimationChange final : public Component {
public:
    static void Describe(Type<SkeletonGraphicAnimationChange>& type);

    // Only while it idles.
    void ChangeAnimation();
    void TriggerRandomAnimation();
    void SetInitialAnimation();
    // The record must outlive its playing.
    void PlayAtStart(ActorStateStruct* record);
    void PlayAtEnd();
    void ChangeBackAnimation();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayOneOf(std::vector<ActorStateStruct>& records);

    Ref<SkeletonGraphic> _graphic;
    bool _resetOnEnable = false;
    bool _holdAnimationAtEnd = false;
    std::vector<ActorStateStruct> _animations;
    std::vector<ActorStateStruct> _randomAnimations;
    // The shortest and longest wait in seconds; a 0 in either means never.
    Vec2 _randomCooldown{};
    std::string _initialAnimation;
    bool _initialLoop = false;
    ActorStateStruct* _playingAnimation = nullptr;
};

} // namespace bb
