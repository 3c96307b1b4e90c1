#pragma once

#include "screens/UI/ButtonBase.h"

namespace bb {

class ActorInfos;
class Toggle;

// Steps the selection through the unlocked characters.
class ViewCosmeticsSelectableActors final : public Component {
public:
    static void Describe(Type<ViewCosmeticsSelectableActors>& type);

    int SelectableActorsCount() const { return static_cast<int>(_selectableActorIndexes.size()); }
    void ChangeCurrentSelectedActorBy(int amount);
    // A position among the unlocked characters; it wraps around.
    void ChangeCurrentSelectedActorTo(int position);

private:
    void OnWake() override;
    void OnEnable() override;
    void FollowSelection(int index);

    std::vector<int> _selectableActorIndexes;
    // A position in _selectableActorIndexes.
    int _currentSelectableActor = 0;
};

// An arrow that steps through the characters. It is there only while there is a choice.
class ButtonChangeActorIndex final : public ButtonBase {
public:
    static void Describe(Type<ButtonChangeActorIndex>& type);

private:
    void OnEnable() override;
    void OnButtonClick() override { _selectableActors->ChangeCurrentSelectedActorBy(_addToIndex); }

    int _addToIndex = 0;
    Ref<ViewCosmeticsSelectableActors> _selectableActors;
};

// A toggle that selects one character, and is on while that one is selected.
class ToggleChangeActorIndex final : public Component {
public:
    static void Describe(Type<ToggleChangeActorIndex>& type);

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<Toggle> _toggle;
    int _index = 0;
    Ref<ActorInfos> _actors;
    Ref<Object> _locked;
};

} // namespace bb
