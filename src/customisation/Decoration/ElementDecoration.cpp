/*
 * Runs a decoration's tile from fade-in to removal. Setup binds it to a decoration, events keep
 * its marks current, a click acts on the state held, and Unsetup fades it out and destroys it. The
 * state is read through DecorationManager::StateOf each time instead of being stored, so a tile
 * follows changes made elsewhere. Setup has to come before the first click, which reads _info.
 */
#include "customisation/Decoration/ElementDecoration.h"

#include "customisation/Crafting/CraftingRecipeInfo.h"
#include "customisation/Decoration/DecorationManager.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {

using State = DecorationManager::DecorationState;

void ElementDecoration::Describe(Type<ElementDecoration>& type) {
    using Self = ElementDecoration;
    type.Field("_canvasGroup", &Self::_canvasGroup, Required)
        .Field("_image", &Self::_image, Required)
        .Field("_set", &Self::_set, Required)
        .Field("_equipped", &Self::_equipped)
        .Field("_button", &Self::_button)
        .Field("_checkGO", &Self::_checkGO, Required)
        .Field("_onSetup", &Self::_onSetup)
        .Action("OnButtonClicked", &Self::OnButtonClicked);
}

Button* ElementDecoration::GetButton() const {
    return _button;
}

void ElementDecoration::OnWake() {
    // Starts invisible so that OnFirstFrame has something to fade in.
    _canvasGroup->Alpha = 0;
    DecorationManager::OnDecorationChanged.Add(this, [this](DecorationType*, DecorationInfo*) { RefreshEquipped(); });
    PossessionManager::OnPossessionValueChanged.Add(this,
                                                    [this](ScriptableWithID&, const Possession&) { SetCheckGO(); });
}

void ElementDecoration::OnFirstFrame() {
    // Tiles appear one after another: sibling index 2 waits 2 * 0.05 = 0.1 seconds.
    TweenAlpha(_canvasGroup, 1, FADE_IN).Delay(static_cast<float>(GetObject().SiblingIndex()) * STAGGER);
    RefreshEquipped();
}

void ElementDecoration::Setup(DecorationInfo* decoration, int index) {
    if (!decoration) {
        return;
    }
    _info = decoration;
    _index = index;
    // A decoration without a sprite of its own borrows that of its slot type.
    _image->SetSprite(decoration->Sprite ? decoration->Sprite : decoration->Type->Sprite);
    const Ref<Sprite> badge = decoration->Set ? decoration->Set->Sprite : nullptr;
    _set->SetSprite(badge);
    if (Object* frame = _set->GetObject().Parent()) {
        frame->SetActive(badge.Get() != nullptr);
    }
    SetCheckGO();
    _onSetup(decoration);
}

void ElementDecoration::Unsetup() {
    Object* outside = &GetObject();
    // Stops early at the root, so a tile with fewer than four parents moves to the topmost one.
    for (int i = 0; i < LEVELS_OUT_OF_GRID && outside->Parent(); ++i) {
        outside = outside->Parent();
    }
    if (outside != &GetObject()) {
        GetObject().SetParent(outside);
    }
    _canvasGroup->Interactable = false;
    // A fade-in may still be running and would pull the alpha the other way.
    Tweens::Kill(_canvasGroup);
    // Uses the index given to Setup, because the move to another parent has changed the sibling
    // index. The tile with index 3 waits 0.15 seconds.
    TweenAlpha(_canvasGroup, 0, FADE_OUT).Delay(static_cast<float>(_index) * STAGGER).OnComplete(this, [this] {
        GetObject().Destroy();
    });
}

void ElementDecoration::SetCheckGO() const {
    // Possession events can arrive before Setup, while _info is still null; the mark then stays
    // off.
    const bool canCraft = _info && _info->Recipe && _info->Recipe->CanCraft();
    _checkGO->SetActive(canCraft && DecorationManager::StateOf(_info) != State::Equipable);
}

void ElementDecoration::OnButtonClicked() const {
    State state = DecorationManager::StateOf(_info);
    // The first click on an Unseen decoration stores its next state and carries on with it below.
    // With a recipe it goes from 1 to 2 and the recipe opens; without one it goes to 3 and is
    // equipped by the same click. None matches no branch, so nothing happens.
    if (state == State::Unseen) {
        state = _info->Recipe ? State::Craftable : State::Equipable;
        PossessionManager::Instance->SetPossession(_info, static_cast<int>(state));
    }
    if (state == State::Equipable && DecorationManager::Instance) {
        // This toggles: a click on the equipped decoration takes it off.
        DecorationManager::Instance->AddDecoration(_info);
    } else if (state == State::Craftable) {
        DecorationManager::InvokeDecorationSeeRecipe(_info);
    }
}

void ElementDecoration::RefreshEquipped() const {
    if (_equipped && DecorationManager::Instance) {
        _equipped->SetActive(DecorationManager::Instance->Utils.IsDecorationEquipped(_info));
    }
}

} // namespace bb
