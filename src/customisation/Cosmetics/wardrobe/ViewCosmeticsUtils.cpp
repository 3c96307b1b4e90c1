/*
 * Fills the wardrobe grid and animates the preview character. Each load runs between BeginPage,
 * which empties the grid and settles whose things to list, and EndPage, which resets the scroll
 * position and announces the page. In between, the items are filtered, sorted by shelf and name,
 * and turned into tiles whose taps are passed on through events. The filter tag decides whether
 * pieces or outfits are listed, and changing it leaves the loading to the caller.
 */
#include "customisation/Cosmetics/wardrobe/ViewCosmeticsUtils.h"

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Cosmetics/CosmeticsWithSound.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmetics.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsCollection.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {
namespace {

constexpr float CELL_HEIGHT_SHARE = 1.1f;

// The order of the values is the order in the grid, as Sorted compares them directly.
enum class Shelf { New, Owned, Locked };

Shelf ShelfOf(const CosmeticsInfo& piece) {
    if (piece.IsUnseen()) {
        return Shelf::New;
    }
    return PossessionManager::Held(&piece) == 0 ? Shelf::Locked : Shelf::Owned;
}

// Here the lock is tested first, so an outfit that is both locked and unseen goes to Locked; an
// unseen piece is New whatever the player holds.
Shelf ShelfOf(const CosmeticsInfoCollection& outfit) {
    if (outfit.IsLocked()) {
        return Shelf::Locked;
    }
    return outfit.IsUnseen() ? Shelf::New : Shelf::Owned;
}

template <class T>
std::vector<Ref<T>> Sorted(std::vector<Ref<T>> items) {
    // Null entries have to go before sorting, because the comparison dereferences both sides. The
    // list was taken by value, so the catalogue keeps its own order.
    std::erase_if(items, [](const T* item) { return !item; });
    std::sort(items.begin(), items.end(), [](const T* a, const T* b) {
        // The shelf is compared first and the asset name breaks ties: a new "Zebra" precedes an
        // owned "Apple", which precedes an owned "Hat".
        return std::pair(ShelfOf(*a), a->AssetName()) < std::pair(ShelfOf(*b), b->AssetName());
    });
    return items;
}

// Without a selected character or an idle entry the current animation stays, but the time scale is
// still set back to 1.
void StandIdle(SkeletonGraphic& preview) {
    if (const ActorInfo* character = ViewCosmetics::SelectedActor()) {
        if (const auto idle = character->StateStructs.find(ActorState::Idle); idle != character->StateStructs.end()) {
            preview.State().SetAnimation(0, idle->second.Animation, true);
        }
    }
    preview.State().TimeScale = 1;
}

Task<> ShowOff(SkeletonGraphic& preview, AnimationRef animation) {
    preview.State().SetAnimation(0, animation, false);
    // An animation without length is not waited for; the preview goes straight back to idle.
    if (animation.Duration() > 0) {
        co_await RealSeconds(animation.Duration());
    }
    StandIdle(preview);
}

} // namespace

void ViewCosmeticsUtils::Describe(Type<ViewCosmeticsUtils>& type) {
    type.Field("_template", &ViewCosmeticsUtils::_template, Required)
        .Field("_collectionTemplate", &ViewCosmeticsUtils::_collectionTemplate, Required)
        .Field("_parent", &ViewCosmeticsUtils::_parent, Required)
        .Field("_skeleton", &ViewCosmeticsUtils::_skeleton, Required)
        .Field("_collectionTag", &ViewCosmeticsUtils::_collectionTag, Required)
        .Field("_allCollections", &ViewCosmeticsUtils::_allCollections)
        .Field("_ratioMinMax", &ViewCosmeticsUtils::_ratioMinMax)
        .Field("_sizeMinMax", &ViewCosmeticsUtils::_sizeMinMax)
        .Field("_filterTag", &ViewCosmeticsUtils::_filterTag);
}

void ViewCosmeticsUtils::ChangeFilterTag(ScriptableTag* tag) {
    if (tag != _filterTag.Get()) {
        // Stored before the event fires, so listeners that load the grid already get the new tag.
        // Setting the same tag again raises no event.
        _filterTag = tag;
        OnFilterTagChanged(tag);
    }
}

template <class Item>
void ViewCosmeticsUtils::AddTile(const ElementCosmeticsBase& model, Item* item, ViewCosmetics& view,
                                 const Event<Item*>& onTap) const {
    ElementCosmeticsBase& tile = Instantiate(model, &_parent->GetObject());
    tile.GetObject().SetName(item->AssetName());
    tile.Setup(item, &view);
    // The event is captured by reference, so onTap must outlive the tile; both callers pass a
    // member of this object.
    tile.Button->OnClick.Add(&view, [&onTap, item = Ref(item)] { onTap(item); });
    // Announced only after Setup, since listeners such as ViewCosmeticsFirstTime read the tile's
    // tag and unseen state.
    OnElementInstantiated(tile);
}

void ViewCosmeticsUtils::LoadCosmetics(ViewCosmetics& view, const ActorInfo* character) {
    // Handed over before BeginPage, because LoadCollections makes that call itself.
    if (_filterTag == _collectionTag) {
        LoadCollections(view, character);
        return;
    }
    // With no wearer the grid stays empty and EndPage is skipped, so OnPageLoaded does not fire.
    const ActorInfo* wearer = BeginPage(character);
    if (!wearer) {
        return;
    }
    const auto isListed = [&](const CosmeticsInfo& piece) {
        return piece.ActorInfo.Get() == wearer && (!_filterTag || piece.Type == _filterTag);
    };
    const CosmeticsInfos& catalogue = *CosmeticsManager::Instance->CosmeticInfos;
    for (CosmeticsInfo* piece : Sorted(catalogue.GetCosmeticsFiltered(isListed, false, false))) {
        AddTile(*_template, piece, view, OnChangeCosmetics);
    }
    EndPage();
}

void ViewCosmeticsUtils::LoadCollections(ViewCosmetics& view, const ActorInfo* character) {
    const ActorInfo* wearer = BeginPage(character);
    // The wearer is tested first: BeginPage answers null when there is no manager, which guards
    // the access to Instance.
    if (!wearer || !CosmeticsManager::Instance->CollectionInfos) {
        return;
    }
    for (CosmeticsInfoCollection* outfit : Sorted(CosmeticsManager::Instance->CollectionInfos->Infos)) {
        if (outfit->Kind == CosmeticsInfo::CosmeticsKind::Normal && outfit->IsFor(wearer)) {
            AddTile(*_collectionTemplate, outfit, view, OnChangeCosmeticsCollection);
        }
    }
    EndPage();
}

void ViewCosmeticsUtils::UpdateForScreenRatio() const {
    // The lower bound of 1 avoids a division by zero. With the default ranges, 1800 by 1000 gives
    // a ratio of 1.8, halfway from 1.3 to 2.3, so cells are 250 wide and 275 high.
    const float ratio = Screen::Size().x / std::max(Screen::Size().y, 1.0f);
    const float width = Lerp(_sizeMinMax.x, _sizeMinMax.y, InverseLerp(_ratioMinMax.x, _ratioMinMax.y, ratio));
    _parent->CellSize = {width, width * CELL_HEIGHT_SHARE};
}

void ViewCosmeticsUtils::ResetActorToDefaults() const {
    StandIdle(*_skeleton);
}

void ViewCosmeticsUtils::CosmeticsSetOnActor(const CosmeticsInfo* piece) const {
    if (const auto* glider = dynamic_cast<const CosmeticsInfoForGlide*>(piece)) {
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(glider->GlideSound, &_skeleton->GetObject());
        // ShowOff returns to idle by itself. Falling through to ResetActorToDefaults would replace
        // the animation as soon as it began.
        ShowOff(*_skeleton, glider->ShowAnimation);
        return;
    }
    if (const auto* companion = dynamic_cast<const CosmeticsInfoForTavik*>(piece)) {
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(companion->TavikSoundSelected, &_skeleton->GetObject());
    }
    ResetActorToDefaults();
}

const ActorInfo* ViewCosmeticsUtils::BeginPage(const ActorInfo* character) const {
    for (Object* child : _parent->GetObject().Children()) {
        // Inactive children are passed over, because a tile hidden by an earlier call in the same
        // frame is still a child and has been announced already.
        if (auto* tile = child->Get<IHelpHandElement>(); tile && child->IsActiveSelf()) {
            OnElementDestroyed(*tile);
        }
        // Hidden at once, or it would keep its cell until the end of the frame.
        child->SetActive(false);
        child->Destroy();
    }
    // Checked after the clearing, so old tiles disappear even when there is nothing to list.
    if (!CosmeticsManager::Instance) {
        return nullptr;
    }
    return character ? character : ViewCosmetics::SelectedActor();
}

void ViewCosmeticsUtils::EndPage() const {
    // Keeps a new page from inheriting the scroll offset of the previous one.
    if (auto* scroll = _parent->GetObject().GetInParents<ScrollRect>()) {
        scroll->SetNormalizedPosition(Axis::Y, 1);
    }
    OnPageLoaded();
}

} // namespace bb
