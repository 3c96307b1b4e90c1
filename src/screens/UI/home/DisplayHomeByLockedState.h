#pragma once

#include "engine/animation/skeleton/AnimationRef.h"
#include "engine/scene/Component.h"

namespace bb {

class ElementMainActor;
class ScriptableWithID;

// Base of the displays that follow whether one item is locked.
class DisplayHomeByLockedState : public Component {
public:
    static void Describe(Type<DisplayHomeByLockedState>& type);

protected:
    void OnWake() override;
    virtual void ChangeToLocked() = 0;
    virtual void ChangeToUnlocked() = 0;

private:
    void OnEnable() final;
    void CheckItem();

    Ref<ScriptableWithID> _scriptableWithID;
};

// Gives a character of the home screen other animations while it is locked.
class DisplayHomeByLockedSkeletonAnimation final : public DisplayHomeByLockedState {
public:
    static void Describe(Type<DisplayHomeByLockedSkeletonAnimation>& type);

private:
    void ChangeToLocked() override;
    void ChangeToUnlocked() override;

    Ref<ElementMainActor> _element;
    AnimationRef _lockedMenuAnimation;
    AnimationRef _unlockedMenuAnimation;
    AnimationRef _lockedSelectAnimation;
    AnimationRef _unlockedSelectAnimation;
};

} // namespace bb
