/*
 * Plays a character's menu animations: a looping one at rest, and a single run of another when its
 * index is selected, after which a delayed call returns to the loop. Both come from the locked or
 * unlocked set, chosen anew each time.
 */
#include "customisation/Cosmetics/ActorMainMenu.h"

#include "character/Actor/ActorInfo.h"
#include "engine/animation/skeleton/AnimatedSkeleton.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"

namespace bb {
namespace {

constexpr std::string_view BACK_TO_MENU = "SetAnimationToMenu";

} // namespace

void ActorMainMenu::AnimationStruct::Describe(Type<AnimationStruct>& type) {
    type.Field("Menu", &AnimationStruct::Menu).Field("Select", &AnimationStruct::Select);
}

void ActorMainMenu::Describe(Type<ActorMainMenu>& type) {
    type.Field("_skeleton", &ActorMainMenu::_skeleton, Required)
        .Field("_actor", &ActorMainMenu::_actor, Required)
        .Field("_unlockedAnimations", &ActorMainMenu::_unlockedAnimations)
        .Field("_lockedAnimations", &ActorMainMenu::_lockedAnimations)
        .Action("SetAnimationToSelect", &ActorMainMenu::SetAnimationToSelect)
        .Action("SetAnimationToMenu", &ActorMainMenu::SetAnimationToMenu);
}

void ActorMainMenu::SetAnimationToSelect() {
    const AnimationRef& select = Animations().Select;
    if (!select) {
        return;
    }
    _skeleton->State().SetAnimation(0, select, false);
    // Selecting again restarts the wait: with a 2-second animation chosen at 0 and at 1.5 seconds,
    // the loop returns at 3.5, not 2.
    CancelCall(BACK_TO_MENU);
    CallAfter(select.Duration(), BACK_TO_MENU, &ActorMainMenu::SetAnimationToMenu);
}

void ActorMainMenu::SetAnimationToMenu() {
    _skeleton->State().SetAnimation(0, Animations().Menu, true);
}

void ActorMainMenu::OnWake() {
    // Siblings must stand in selection order by now, as a later reordering is not noticed.
    _index = GetObject().SiblingIndex();
    GameManager::OnActorSelectionChanged.Add(this, [this](int index) {
        if (index == _index) {
            SetAnimationToSelect();
        }
    });
}

const ActorMainMenu::AnimationStruct& ActorMainMenu::Animations() const {
    const bool locked = LockManager::Instance && !LockManager::Instance->IsUnlocked(_actor.Get());
    // A locked set without a Menu animation is passed over whole, its Select included.
    return locked && _lockedAnimations.Menu ? _lockedAnimations : _unlockedAnimations;
}

} // namespace bb
