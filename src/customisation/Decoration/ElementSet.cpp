/*
 * Shows a set's sprite through one of two images, the highlight while the set has an Unseen
 * decoration and the plain icon otherwise. Setup binds the set, and Refresh chooses the image
 * again on setup, on enabling and on each possession change.
 */
#include "customisation/Decoration/ElementSet.h"

#include "customisation/Decoration/DecorationManager.h"
#include "engine/ui/Image.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

void ElementSet::Describe(Type<ElementSet>& type) {
    type.Base<ButtonBase>()
        .Field("_icon", &ElementSet::_icon, Required)
        .Field("_highlight", &ElementSet::_highlight, Required);
}

void ElementSet::Setup(SetInfo* set) {
    _setInfo = set;
    _icon->SetSprite(set->Sprite);
    _highlight->SetSprite(set->Sprite);
    Refresh();
}

void ElementSet::OnEnable() {
    PossessionManager::OnPossessionValueChanged.Add(this, [this](ScriptableWithID&, const Possession&) { Refresh(); });
    // Changes made while the tab was disabled were not heard, so the state is read anew.
    Refresh();
}

void ElementSet::OnDisable() {
    PossessionManager::OnPossessionValueChanged.Remove(this);
}

void ElementSet::Refresh() const {
    const auto isUnseen = [](DecorationInfo& decoration) {
        return DecorationManager::StateOf(&decoration) == DecorationManager::DecorationState::Unseen;
    };
    const DecorationManager* manager = DecorationManager::Instance;
    // Enabling may come before Setup. Without the test a null set would match decorations that
    // belong to none.
    const bool isNew = manager && _setInfo && !manager->Utils.GetDecorationsBySet(_setInfo, isUnseen).empty();
    _highlight->GetObject().SetActive(isNew);
    _icon->GetObject().SetActive(!isNew);
}

} // namespace bb
