/*
 * Keeps a list of the character indexes that may be chosen and moves the game's selection through
 * it. GameManager holds the selection itself; the stepping view, the arrows and the toggles write
 * to it or follow its change event. The view's list is rebuilt when it is enabled, and the arrows
 * read its size when they are enabled, so the list has to be filled first.
 */
#include "customisation/Cosmetics/wardrobe/ActorSelection.h"

#include "character/Actor/ActorInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Lock/LockManager.h"

namespace bb {
namespace {

// A null character is never selectable, while without a lock manager every other one is.
bool IsSelectable(const ActorInfo* character) {
    return character && (!LockManager::Instance || LockManager::Instance->IsUnlocked(character));
}

} // namespace

void ViewCosmeticsSelectableActors::Describe(Type<ViewCosmeticsSelectableActors>& type) {
    type.Action("ChangeCurrentSelectedActorBy", &ViewCosmeticsSelectableActors::ChangeCurrentSelectedActorBy)
        .Action("ChangeCurrentSelectedActorTo", &ViewCosmeticsSelectableActors::ChangeCurrentSelectedActorTo);
}

void ViewCosmeticsSelectableActors::ChangeCurrentSelectedActorBy(int amount) {
    ChangeCurrentSelectedActorTo(_currentSelectableActor + amount);
}

void ViewCosmeticsSelectableActors::ChangeCurrentSelectedActorTo(int position) {
    const int count = SelectableActorsCount();
    if (count == 0) {
        return;
    }
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 3 characters, -1 gives -1, then 2, the last one; 3 gives 0, the first.
    _currentSelectableActor = (position % count + count) % count;
    // The position counts selectable characters, while the game wants an index among all of them.
    // With indexes 0, 2 and 5, position 1 selects character 2.
    GameManager::Instance->SetSelectedActorIndex(_selectableActorIndexes[_currentSelectableActor]);
}

void ViewCosmeticsSelectableActors::OnWake() {
    // A character chosen in the line-up is where the arrows step on from.
    GameManager::OnActorSelectionChanged.Add(this, &ViewCosmeticsSelectableActors::FollowSelection);
}

// Rebuilds the list from scratch, since characters may have been unlocked since the last time. If
// the game's selection is in the list, only the position is adjusted; if not, the first selectable
// character is selected, or nothing happens when the list is empty.
void ViewCosmeticsSelectableActors::OnEnable() {
    _selectableActorIndexes.clear();
    if (!GameManager::Instance) {
        return;
    }
    for (int index = 0; index < GameManager::Instance->ActorInfoCount(); ++index) {
        if (IsSelectable(GameManager::Instance->ActorInfos->At(index))) {
            _selectableActorIndexes.push_back(index);
        }
    }
    const auto selected = std::ranges::find(_selectableActorIndexes, GameManager::Instance->SelectedActorIndex());
    if (selected == _selectableActorIndexes.end()) {
        ChangeCurrentSelectedActorTo(0);
    } else {
        _currentSelectableActor = static_cast<int>(selected - _selectableActorIndexes.begin());
    }
}

// An index outside the list leaves the position alone, so the next step goes on from the last
// selectable character.
void ViewCosmeticsSelectableActors::FollowSelection(int index) {
    const auto selected = std::ranges::find(_selectableActorIndexes, index);
    if (selected != _selectableActorIndexes.end()) {
        _currentSelectableActor = static_cast<int>(selected - _selectableActorIndexes.begin());
    }
}

void ButtonChangeActorIndex::Describe(Type<ButtonChangeActorIndex>& type) {
    type.Base<ButtonBase>()
        .Field("_addToIndex", &ButtonChangeActorIndex::_addToIndex)
        .Field("_selectableActors", &ButtonChangeActorIndex::_selectableActors);
}

void ButtonChangeActorIndex::OnEnable() {
    // OnButtonClick uses _selectableActors without a check, so a button that has none must not be
    // interactable. One character is no choice either, hence more than 1.
    const bool usable = _selectableActors && _selectableActors->SelectableActorsCount() > 1;
    Button& button = *Ref(GetButton());
    button.Interactable = usable;
    if (auto* face = button.Get<Graphic>()) {
        face->SetEnabled(usable);
    }
    if (Object* icon = button.GetObject().Child(0)) {
        icon->SetActive(usable);
    }
}

void ToggleChangeActorIndex::Describe(Type<ToggleChangeActorIndex>& type) {
    type.Field("_toggle", &ToggleChangeActorIndex::_toggle, Required)
        .Field("_index", &ToggleChangeActorIndex::_index)
        .Field("_actors", &ToggleChangeActorIndex::_actors, Required)
        .Field("_locked", &ToggleChangeActorIndex::_locked, Required);
}

void ToggleChangeActorIndex::OnWake() {
    _toggle->OnValueChanged.Add(this, [this](bool on) {
        // The comparison keeps the toggle from selecting a character that is selected already, as
        // when the handler below switches it on to follow the selection.
        if (on && GameManager::Instance->SelectedActorIndex() != _index) {
            GameManager::Instance->SetSelectedActorIndex(_index);
        }
    });
    GameManager::OnActorSelectionChanged.Add(this, [this](int index) { _toggle->SetIsOn(index == _index); });
}

void ToggleChangeActorIndex::OnEnable() {
    // A toggle whose index yields no character counts as locked, because IsSelectable refuses
    // null.
    _toggle->Interactable = IsSelectable(_actors->At(_index));
    _locked->SetActive(!_toggle->Interactable);
    _toggle->SetIsOn(GameManager::Instance && GameManager::Instance->SelectedActorIndex() == _index);
}

} // namespace bb
