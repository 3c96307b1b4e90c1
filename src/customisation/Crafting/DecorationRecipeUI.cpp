/*
 * Opens a recipe panel when a decoration's recipe is asked for, keeps it current while it is open,
 * and turns a craft tap into a held and equipped decoration. Requests and possession changes both
 * lead to Show, which sets _info and activates the panel; Hide undoes both together. Show turns
 * away a decoration without a recipe before it sets _info, so the other methods can read the
 * recipe through _info once that is not null.
 */
#include "customisation/Crafting/DecorationRecipeUI.h"

#include "customisation/Decoration/DecorationManager.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Possession/PossessionManager.h"
#include "screens/UI/home/ViewMain.h"

namespace bb {

void DecorationRecipeUI::Describe(Type<DecorationRecipeUI>& type) {
    using Self = DecorationRecipeUI;
    type.Field("_panel", &Self::_panel, Required)
        .Field("_craftButton", &Self::_craftButton, Required)
        .Field("_element", &Self::_element)
        .Field("_items", &Self::_items)
        .Field("_craftingDoneAudio", &Self::_craftingDoneAudio)
        .Action("Craft", &Self::Craft);
}

void DecorationRecipeUI::OnWake() {
    DecorationManager::OnDecorationSeeRecipe.Add(this, &DecorationRecipeUI::OnSeeRecipe);
    PossessionManager::OnPossessionValueChanged.Add(
        this, [this](ScriptableWithID& item, const Possession&) { OnPossessionChanged(item); });
    Hide();
}

void DecorationRecipeUI::OnSeeRecipe(DecorationInfo* decoration) {
    // Asking again for the decoration on show closes the panel, so repeated taps on one tile
    // toggle it.
    if (!decoration || (_panel->IsActiveSelf() && _info.Get() == decoration)) {
        Hide();
        return;
    }
    if (_element) {
        _element->Setup(decoration, 0);
    }
    Show(*decoration);
}

void DecorationRecipeUI::OnPossessionChanged(ScriptableWithID& item) {
    // _info is tested first because Hide leaves it null. Showing the same decoration again renews
    // the ingredient rows and the craft button.
    if (_info && _panel->IsActive() && _info->Recipe->NeedsCurrency(dynamic_cast<CurrencyInfo*>(&item))) {
        Show(*_info);
    }
}

void DecorationRecipeUI::Show(DecorationInfo& decoration) {
    if (!decoration.Recipe) {
        Log::Error("Recipe not found for decoration <b>{}</b>.", decoration.AssetName());
        Hide();
        return;
    }
    _info = &decoration;
    const std::vector<CraftingRecipeInfo::Item>& ingredients = decoration.Recipe->Ingredients();
    // The rows are a fixed pool: with 4 rows and 2 ingredients, rows 0 and 1 are filled and shown
    // while 2 and 3 are hidden.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i < ingredients.size()) {
            _items[i]->Init(ingredients[i]);
        }
        _items[i]->GetObject().SetActive(i < ingredients.size());
    }
    _craftButton->GetObject().SetActive(decoration.Recipe->CanCraft());
    _panel->SetActive(true);
    if (ViewRoom::Instance) {
        Tweens::Kill(ViewRoom::Instance->ScrollRect);
    }
}

void DecorationRecipeUI::Hide() {
    _info = nullptr;
    _panel->SetActive(false);
}

void DecorationRecipeUI::Craft() {
    DecorationInfo* decoration = _info;
    DecorationManager* manager = DecorationManager::Instance;
    // The recipe's Craft comes last in the test, so it is not called when there is no manager to
    // place the result.
    if (!decoration || !manager || !decoration->Recipe->Craft(decoration)) {
        return;
    }
    // The state is stored as the amount held: Equipable is 3.
    PossessionManager::Instance->SetPossession(decoration,
                                               static_cast<int>(DecorationManager::DecorationState::Equipable));
    // What came with a set may stand in the room already, and equipping it again would take it away.
    if (!manager->Utils.IsDecorationEquipped(decoration)) {
        manager->AddDecoration(decoration);
    }
    DecorationManager::InvokeDecorationPlaysFX(decoration->Type, decoration);
    if (_craftingDoneAudio) {
        AudioManager::PlayUISound(_craftingDoneAudio, true);
    }
    Hide();
}

} // namespace bb
