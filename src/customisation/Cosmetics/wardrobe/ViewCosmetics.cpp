/*
 * Runs a visit to the wardrobe, from listing the pieces to saving what is worn. Changes to a
 * character's pieces go to CosmeticsManager, the grid is left to Utils, and the events of Utils
 * are passed on through the view's own. Locked pieces may be tried on during a visit, so they are
 * taken off at waking, at a change of character and before saving. The first enabling and
 * disabling only clear a flag each and skip the loading and the saving.
 */
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"

#include <utility>

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Save/SaveManager.h"

namespace bb {
namespace {

constexpr int AFTER_THE_MANAGERS = 99;

} // namespace

void ViewCosmeticsExtended::Describe(Type<ViewCosmeticsExtended>& type) {
    type.Field("_hideCurrencies", &ViewCosmeticsExtended::_hideCurrencies);
}

bool ViewCosmeticsExtended::IsCurrencyHidden(CurrencyInfo* currency) const {
    return std::find(_hideCurrencies.begin(), _hideCurrencies.end(), Ref(currency)) != _hideCurrencies.end();
}

void ViewCosmetics::Describe(Type<ViewCosmetics>& type) {
    // OnWake reads CosmeticsManager::Instance just once, so the manager has to be awake before
    // this view.
    type.WakeOrder(AFTER_THE_MANAGERS)
        .Field("Utils", &ViewCosmetics::Utils, Required)
        .Field("Extended", &ViewCosmetics::Extended)
        .Field("_allActorInfos", &ViewCosmetics::_allActorInfos, Required)
        .Action("LoadCosmetics", &ViewCosmetics::LoadCosmetics);
}

ActorInfo* ViewCosmetics::SelectedActor() {
    // Null when there is no game manager, so callers have to check before using the character.
    return GameManager::Instance ? GameManager::Instance->SelectedActorInfo() : nullptr;
}

void ViewCosmetics::LoadCosmetics() {
    // The exchange clears the flag as it reads it, so setting IgnoreNextCosmeticsLoad skips one
    // load and the following one runs as usual.
    if (!std::exchange(IgnoreNextCosmeticsLoad, false)) {
        Utils.LoadCosmetics(*this, nullptr);
    }
}

void ViewCosmetics::SetCosmeticsOnCurrentActor(CosmeticsInfo* piece) {
    if (_manager) {
        // The manager is changed before Utils is told, so Utils finds the piece already added.
        _manager->AddCosmetics(SelectedActor(), piece, false);
        Utils.CosmeticsSetOnActor(piece);
    }
}

bool ViewCosmetics::GetCosmeticsOnCurrentActor(const CosmeticsInfo* piece) const {
    return _manager && _manager->Utils.HasCosmetics(SelectedActor(), piece);
}

void ViewCosmetics::RemoveCosmeticsOnCurrentActor(CosmeticsInfo* piece) {
    if (_manager) {
        _manager->RemoveCosmetics(SelectedActor(), piece);
    }
}

void ViewCosmetics::RemoveLockedCosmeticsFromActor() {
    if (_manager) {
        _manager->RemoveLockedCosmetics(SelectedActor());
    }
}

// Goes through every character, not just the selected one, because an earlier selection may still
// be wearing a locked piece.
void ViewCosmetics::RemoveAllLockedCosmeticsFromAllActors() {
    if (!_manager) {
        return;
    }
    for (ActorInfo* character : _allActorInfos->Infos) {
        _manager->RemoveLockedCosmetics(character);
    }
}

void ViewCosmetics::OnWake() {
    Instance = this;
    // Has to be set before the clean-up at the end of this method, which does nothing without a
    // manager.
    _manager = CosmeticsManager::Instance;
    GameManager::OnActorSelectionChanged.Add(this, &ViewCosmetics::OnActorSelectionChanged);
    Utils.OnElementInstantiated.Add([this](IHelpHandElement& tile) { OnElementInstantiated(tile); });
    Utils.OnElementDestroyed.Add([this](IHelpHandElement& tile) { OnElementDestroyed(tile); });
    Utils.OnChangeCosmetics.Add([this](CosmeticsInfo* piece) { OnCosmeticsClicked(piece); });
    Utils.OnChangeCosmeticsCollection.Add(
        [this](CosmeticsInfoCollection* outfit) { OnCosmeticsCollectionClicked(outfit); });
    Utils.UpdateForScreenRatio();
    RemoveAllLockedCosmeticsFromAllActors();
}

void ViewCosmetics::OnEnable() {
    Utils.ResetActorToDefaults();
    // On the first enabling _first is true and becomes false, so nothing is announced or listed.
    // From the second on, OnViewShow comes first, so its listeners can still set the filter or
    // IgnoreNextCosmeticsLoad for the load after it.
    if (!std::exchange(_first, false)) {
        OnViewShow();
        LoadCosmetics();
    }
}

void ViewCosmetics::OnDisable() {
    // The exchange stands first so that the flag is cleared even when there is no manager.
    if (!std::exchange(_firstLoad, false) && _manager) {
        // Must come before the save, or pieces that were only tried on would be stored as worn.
        RemoveAllLockedCosmeticsFromAllActors();
        SaveManager::SaveOne(*_manager);
    }
    // Raised at every disabling, the first included, although OnViewShow is left out at the first
    // enabling.
    OnViewHide();
}

void ViewCosmetics::OnActorSelectionChanged() {
    // The subscription stays while the view is closed, and a change made then needs no listing:
    // the next OnEnable loads the grid for whoever is selected.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The character that was just left may still be trying something on.
    RemoveAllLockedCosmeticsFromAllActors();
    LoadCosmetics();
    OnCosmeticsClicked(nullptr);
    Utils.ResetActorToDefaults();
}

} // namespace bb
