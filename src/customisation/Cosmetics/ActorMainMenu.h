#pragma once

#include "engine/animation/skeleton/AnimationRef.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorInfo;
class AnimatedSkeleton;

// Animates one character of a line-up, whose objects stand in the catalogue's order: it reacts when it is selected.
class ActorMainMenu final : public Component {
public:
    struct AnimationStruct {
        static void Describe(Type<AnimationStruct>& type);

        AnimationRef Menu;
        AnimationRef Select;
    };

    static void Describe(Type<ActorMainMenu>& type);

    void SetAnimationToSelect();
    void SetAnimationToMenu();

private:
    void OnWake() override;
    const AnimationStruct& Animations() const;

    Ref<AnimatedSkeleton> _skeleton;
    Ref<ActorInfo> _actor;
    AnimationStruct _unlockedAnimations;
    // Used only when it has a Menu animation.
    AnimationStruct _lockedAnimations;
    int _index = 0;
};

} // namespace bb
