#pragma once

#include "customisation/Cosmetics/wardrobe/ViewCosmeticsUtils.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorInfos;
class CosmeticsManager;
class CurrencyInfo;

// The currencies that the wardrobe does not offer to pay with.
class ViewCosmeticsExtended {
public:
    static void Describe(Type<ViewCosmeticsExtended>& type);
    bool IsCurrencyHidden(CurrencyInfo* currency) const;

private:
    std::vector<Ref<CurrencyInfo>> _hideCurrencies;
};

// The wardrobe: lists the selected character's pieces and outfits, and saves what is worn when it closes.
// Pieces that were only tried on never leave it.
class ViewCosmetics final : public Component, public IHelpHandView {
public:
    static void Describe(Type<ViewCosmetics>& type);
    static ActorInfo* SelectedActor();

    static inline Ref<ViewCosmetics> Instance;
    // Before the grid loads.
    static inline Event<> OnViewShow;
    static inline Event<> OnViewHide;

    void LoadCosmetics();
    void SetCosmeticsOnCurrentActor(CosmeticsInfo* piece);
    bool GetCosmeticsOnCurrentActor(const CosmeticsInfo* piece) const;
    void RemoveCosmeticsOnCurrentActor(CosmeticsInfo* piece);
    void RemoveLockedCosmeticsFromActor();
    void RemoveAllLockedCosmeticsFromAllActors();

    // With no piece when the character changes.
    Event<CosmeticsInfo*> OnCosmeticsClicked;
    Event<CosmeticsInfoCollection*> OnCosmeticsCollectionClicked;
    ViewCosmeticsUtils Utils;
    ViewCosmeticsExtended Extended;
    bool IgnoreNextCosmeticsLoad = false;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnActorSelectionChanged();

    Ref<ActorInfos> _allActorInfos;
    Ref<CosmeticsManager> _manager;
    // The first enabling and disabling are the scene's own, not a visit.
    bool _first = true;
    bool _firstLoad = true;
};

} // namespace bb
