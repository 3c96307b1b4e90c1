#pragma once

#include "character/Jiggler/Jiggler.h"
#include "engine/animation/skeleton/AnimationRef.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bb {

class ActorInfo;
class Button;
class SkeletonGraphic;
class Text;
struct LockInfo;

// One character on the home screen. A tap selects it, and a second one opens the wardrobe.
// The slots must be siblings, in the order of the character catalogue.
class ElementMainActor final : public Component, public PressHandler {
public:
    static inline Event<ElementMainActor&> OnSelectionChanged;

    static void Describe(Type<ElementMainActor>& type);

    // Goes back to idling with the new pair.
    void SetAnimations(const AnimationRef& menu, const AnimationRef& select);
    void ResetAnimationToMenu();
    bool HasAtLeastOneCosmetics() const;

    Ref<bb::Button> Button;
    Ref<bb::ActorInfo> ActorInfo;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ShowStoredLock() const;
    void ShowLock(const LockInfo& entry, bool locked) const;
    void ShowSelection(int selectedIndex);
    void PlaySelection();
    bool IsSelected() const;

    // The first selection makes no sound: it is usually the stored one, not the player's.
    static inline bool _first = true;

    Ref<Object> _selected;
    Ref<Text> _name;
    Ref<Object> _locked;
    Ref<Text> _condition;
    bool _jiggleOnSelection = false;
    Jiggler::Options _jigglerOptions;
    Ref<SkeletonGraphic> _skeleton;
    AnimationRef _animationMenu;
    AnimationRef _animationSelect;
    Vec2 _tapStart{};
    int _index = 0;
};

} // namespace bb
