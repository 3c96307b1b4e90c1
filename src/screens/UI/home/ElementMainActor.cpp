/*
 * Turns taps on one character slot into a change of the selected index or a request for the
 * wardrobe, and mirrors selection and lock state on the slot's graphics. A tap does not redraw the
 * slot: it asks GameManager, and the slot follows the selection event that it joined in OnWake.
 * Lock state comes by a second path, from the loaded save and from LockManager's events. The
 * sibling index read at waking is what the slot compares with the selected index, so moving the
 * slot among its siblings later would break the match.
 */
#include "screens/UI/home/ElementMainActor.h"

#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "character/Jiggler/Jiggler.h"
#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/GameEventMessage.h"
#include "engine/ui/Text.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Localisation/LocalizedText.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"
#include "foundation/Utils/Extensions.h"

namespace bb {
namespace {

constexpr int WAKE_ORDER = 99;
// Pixels that a tap may move and still choose.
constexpr float TAP_SLOP = 1;
constexpr std::string_view IDLE_CALL = "ResetAnimationToMenu";
constexpr Jiggler::Options SELECTION_JIGGLE{.DurationScale = 0.4f, .AnimationScale = 0.5f};

} // namespace

void ElementMainActor::Describe(Type<ElementMainActor>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("Button", &ElementMainActor::Button)
        .Field("ActorInfo", &ElementMainActor::ActorInfo, Required)
        .Field("_selected", &ElementMainActor::_selected)
        .Field("_name", &ElementMainActor::_name)
        .Field("_locked", &ElementMainActor::_locked)
        .Field("_condition", &ElementMainActor::_condition)
        .Field("_jiggleOnSelection", &ElementMainActor::_jiggleOnSelection)
        .Field("_skeleton", &ElementMainActor::_skeleton, Required)
        .Field("_animationMenu", &ElementMainActor::_animationMenu)
        .Field("_animationSelect", &ElementMainActor::_animationSelect);
}

void ElementMainActor::SetAnimations(const AnimationRef& menu, const AnimationRef& select) {
    _animationMenu = menu;
    _animationSelect = select;
    // The looping menu animation starts at once and replaces a selection animation still playing
    // on track 0.
    ResetAnimationToMenu();
}

void ElementMainActor::ResetAnimationToMenu() {
    _skeleton->State().SetAnimation(0, _animationMenu, true);
}

bool ElementMainActor::HasAtLeastOneCosmetics() const {
    const PossessionManager* possessions = PossessionManager::Instance;
    // A possession whose info is missing or is no CosmeticsInfo makes the cast yield null and is
    // passed over. Without a PossessionManager the answer is false.
    return possessions && std::ranges::any_of(possessions->Possessions(), [&](const Possession& possession) {
               const auto* piece = dynamic_cast<const CosmeticsInfo*>(possessions->GetInfo(possession.ID));
               return piece && piece->ActorInfo == ActorInfo;
           });
}

void ElementMainActor::OnWake() {
    // All slots share this flag, so each one that wakes restores the silence for the next
    // selection, whichever slot that falls on.
    _first = true;
    _index = GetObject().SiblingIndex();
    _jigglerOptions = SELECTION_JIGGLE;
    if (_name) {
        _name->SetText(ActorInfo->Name);
    }
    GameManager::OnActorSelectionChanged.Add(this, &ElementMainActor::ShowSelection);
    LockManager::OnUnlocked.Add(this, [this](const LockInfo& entry) { ShowLock(entry, false); });
    LockManager::OnLocked.Add(this, [this](const LockInfo& entry) { ShowLock(entry, true); });
    SaveManager::OnLoaded.Add(this, &ElementMainActor::ShowStoredLock);
}

void ElementMainActor::OnEnable() {
    Extensions::SetActive(_selected, IsSelected());
    // A slot that is already selected raises the event again as it is enabled, so that listeners
    // such as ViewMain glide to it without a new selection.
    if (IsSelected()) {
        OnSelectionChanged(*this);
    }
}

void ElementMainActor::OnPointerDown(const PointerEvent& event) {
    _tapStart = event.Position;
}

// A press that moved further was a drag of the strip.
void ElementMainActor::OnPointerUp(const PointerEvent& event) {
    if (glm::distance(event.Position, _tapStart) > TAP_SLOP) {
        return;
    }
    // Selecting does not look at the lock, so a locked character can be chosen, but a second tap
    // on it does nothing. Without a GameManager, IsSelected is false and the tap goes to the
    // wardrobe check.
    if (GameManager::Instance && !IsSelected()) {
        GameManager::Instance->ChangeSelectedActorIndex(_index, true);
    } else if (LockManager::Instance && LockManager::Instance->IsUnlocked(ActorInfo)) {
        GameEventMessage::Send("Cosmetics");
    }
}

void ElementMainActor::ShowStoredLock() const {
    const LockInfo* entry = LockManager::Instance ? LockManager::Instance->GetLockInfo(ActorInfo) : nullptr;
    // The lock shows only for an item that has a lock entry and of which none is held.
    Extensions::SetActive(_locked, entry && PossessionManager::Held(ActorInfo) == 0);
    auto* condition = _condition ? _condition->Get<LocalizedText>() : nullptr;
    // In all other cases the label keeps the text it had.
    if (entry && entry->Type == LockType::Unlockable && condition && !entry->Condition.empty()) {
        condition->SetText(entry->Condition);
    }
}

void ElementMainActor::ShowLock(const LockInfo& entry, bool locked) const {
    // Lock events reach every slot, whichever item they concern, so each slot must filter for its
    // own character.
    if (entry.Item == ActorInfo) {
        Extensions::SetActive(_locked, locked);
    }
}

void ElementMainActor::ShowSelection(int selectedIndex) {
    const bool selected = selectedIndex == _index;
    Extensions::SetActive(_selected, selected);
    Extensions::SetActive(_condition ? _condition->GetObject().Parent() : nullptr, selected);
    if (selected) {
        PlaySelection();
    }
}

void ElementMainActor::PlaySelection() {
    OnSelectionChanged(*this);
    if (_jiggleOnSelection) {
        Jiggler::JiggleTransformScale(&GetObject(), _jigglerOptions);
    }
    // The exchange comes first in the test, so the flag is cleared even when the character has no
    // media.
    if (const ActorInfoMedia* media = ActorInfo->Media; !std::exchange(_first, false) && media) {
        // Nothing plays beneath an inactive object.
        const bool shown = GetObject().IsActive();
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(shown ? media->SoundSelected : media->SoundCosmetic,
                                                         shown ? &GetObject() : nullptr);
    }
    _skeleton->State().SetAnimation(0, _animationSelect, false);
    // A call left from an earlier selection would cut the new animation short. With a 2 s
    // animation chosen again after 1.5 s, the old call would bring back the menu animation after
    // only 0.5 s.
    CancelCall(IDLE_CALL);
    CallAfter(_animationSelect.Duration(), IDLE_CALL, &ElementMainActor::ResetAnimationToMenu);
}

bool ElementMainActor::IsSelected() const {
    return GameManager::Instance && GameManager::Instance->SelectedActorIndex() == _index;
}

} // namespace bb
