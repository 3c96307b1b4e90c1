/*
 * Builds a skin from a default skin and a list of outfit pieces and puts it on a skeleton, on a
 * screen or in the world. Switching character sets up the skeleton's data first, then fetches the
 * worn pieces if LiveUpdate is on, and dresses it last, since the pieces are looked up in that
 * data. While enabled, it also dresses afresh when the manager reports a change for its character.
 * The two subclasses supply how the skeleton is found, set up and refreshed.
 */
#include "customisation/Cosmetics/ActorCosmetics.h"

#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "foundation/Utils/FancyLogger.h"
#include "foundation/Utils/LowerCase.h"

namespace bb {
namespace {

// Copies the piece's attachment into the skin, or logs and returns false when the slot or the
// attachment is missing. The slot's name serves as the attachment's name too.
bool PutOn(Skin& skin, const SkeletonData& data, const CosmeticsInfo& piece) {
    const int slot = data.FindSlot(piece.SlotName);
    if (slot < 0) {
        FancyLogger::LogContent("Skeleton slot index not found for slot name " + piece.SlotName + ".", true);
        return false;
    }
    // The skeleton's own skin of that name comes first: its pictures may have been moved onto an atlas.
    const Skin* own = piece.Skin() ? data.FindSkin(piece.Skin()->Name) : nullptr;
    const Skin* source = own ? own : piece.Skin();
    const Attachment* attachment = source ? source->GetAttachment(slot, piece.SlotName) : nullptr;
    if (!attachment) {
        FancyLogger::LogContent(
            fmt::format("Attachment not found for slot index {0} and slot name {1}.", slot, piece.SlotName), true);
        return false;
    }
    skin.SetAttachment(slot, piece.SlotName, *attachment);
    return true;
}

std::string Listing(const Object& dressed, const ActorInfo* character, const CosmeticsList& pieces) {
    std::string text = fmt::format("<<{}>> ({}) Cosmetics:\n", dressed.Name(), character ? character->Name : "");
    // Empty until a piece has been written, so the comma and line break come only between pieces,
    // even where null ones are skipped.
    std::string_view separator;
    for (const CosmeticsInfo* piece : pieces) {
        if (piece) {
            text += fmt::format("{}{} = <<{}>> [OK]", separator, piece->SlotName, piece->Name);
            separator = ",\n";
        }
    }
    return text;
}

} // namespace

void ActorCosmetics::Describe(Type<ActorCosmetics>& type) {
    type.Field("LiveUpdate", &ActorCosmetics::LiveUpdate)
        .Field("_actorInfo", &ActorCosmetics::_actorInfo)
        .Field("_cosmeticsInfos", &ActorCosmetics::_cosmeticsInfos);
}

// Gives null when any link on the way is missing. Both SetDataAsset overrides ignore null, so the
// present skeleton data then stays.
SkeletonData* ActorCosmetics::GetDataAsset(const ActorInfo* character) {
    const auto* effects =
        character && character->ActorController ? character->ActorController->Get<ActorEffects>() : nullptr;
    return effects && effects->Skeleton() ? effects->Skeleton()->GetData() : nullptr;
}

void ActorCosmetics::ChangeActorInfo(ActorInfo* character) {
    SetActorInfo(character, false);
    // On a real switch this comes after OnCosmeticsListChanged, so a listener to both hears of the
    // pieces first and of the character second.
    OnActorInfoChanged();
}

void ActorCosmetics::SetActorInfo(ActorInfo* character, bool force) {
    // A null character changes nothing, even with force.
    if (!character || (character == _actorInfo.Get() && !force)) {
        return;
    }
    _actorInfo = character;
    SetDataAsset(GetDataAsset(character));
    if (LiveUpdate && CosmeticsManager::Instance) {
        _cosmeticsInfos = CosmeticsManager::Instance->Utils.GetCosmeticsForActorInfo(character);
    }
    ChangeCosmetics(_cosmeticsInfos);
}

void ActorCosmetics::ChangeCosmetics(const CosmeticsList& pieces) {
    const CosmeticsManager* manager = CosmeticsManager::Instance;
    AnimatedSkeleton* skeleton = _skeleton();
    const SkeletonData* data = _dataAsset();
    if (!manager || !skeleton || !data) {
        return;
    }
    // Assembled apart from the skeleton, so that the return in the loop below leaves the skin on
    // show untouched.
    Skin skin{"My Skin"};
    // An index outside the list is logged, and the pieces then go onto a skin without the default
    // pictures.
    if (manager->DefaultSkinIndex >= 0 && manager->DefaultSkinIndex < std::ssize(data->Skins)) {
        skin.CopySkin(data->Skins[manager->DefaultSkinIndex]);
    } else {
        FancyLogger::LogContent(fmt::format("<<{}>> has no skin {}.", data->AssetName(), manager->DefaultSkinIndex),
                                true);
    }
    for (const CosmeticsInfo* piece : pieces) {
        if (piece && !PutOn(skin, *data, *piece)) {
            return;
        }
    }
    if (!pieces.empty()) {
        FancyLogger::LogActorsMobsBots("Changed Cosmetics on " +
                                       (manager->LogActivity ? Listing(GetObject(), _actorInfo, pieces) : ""));
    }
    // A skeleton works its pose out from the setup pose whenever one is asked for, so its slots take the new skin in
    // the setup pose at once.
    skeleton->SetSkin(std::move(skin));
    UpdateSkeleton();
    OnCosmeticsListChanged(pieces);
}

void ActorCosmetics::OnEnable() {
    CosmeticsManager::OnCosmeticsChanged.Add(this, [this](ActorInfo& character, const CosmeticsList& worn) {
        // The event is shared and names the character it concerns, so changes to other characters
        // are dropped here.
        if (LiveUpdate && &character == _actorInfo.Get()) {
            ChangeCosmetics(worn);
        }
    });
    if (LiveUpdate) {
        // Catches up with changes missed while disabled. It needs the force, because the character
        // is the one already held and would otherwise be turned away.
        SetActorInfo(_actorInfo, true);
    }
}

void ActorCosmetics::OnDisable() {
    CosmeticsManager::OnCosmeticsChanged.Remove(this);
}

void ActorCosmeticsForImage::OnWake() {
    _skeletonGraphic = GetObject().GetInChildren<SkeletonGraphic>(Include::Inactive);
}

AnimatedSkeleton* ActorCosmeticsForImage::_skeleton() {
    return _skeletonGraphic.Get();
}

SkeletonData* ActorCosmeticsForImage::_dataAsset() {
    return _skeletonGraphic ? _skeletonGraphic->GetData() : nullptr;
}

void ActorCosmeticsForImage::UpdateSkeleton() {
    if (_skeletonGraphic) {
        _skeletonGraphic->Update(0);
    }
}

void ActorCosmeticsForImage::SetDataAsset(SkeletonData* data) {
    if (_skeletonGraphic && data) {
        _skeletonGraphic->Initialize(data, Rig::DEFAULT_SKIN);
    }
}

SkeletonAnimation* ActorCosmeticsForSprite::Skeleton() {
    // Once OnDestroy has run no new search is made; only a skeleton found earlier can be returned.
    if (!_skeletonAnimation && !_isDestroying) {
        _skeletonAnimation = GetObject().GetInChildren<SkeletonAnimation>(Include::Inactive);
    }
    return _skeletonAnimation.Get();
}

AnimatedSkeleton* ActorCosmeticsForSprite::_skeleton() {
    return Skeleton();
}

SkeletonData* ActorCosmeticsForSprite::_dataAsset() {
    return Skeleton() ? Skeleton()->GetData() : nullptr;
}

void ActorCosmeticsForSprite::UpdateSkeleton() {
    if (Skeleton()) {
        Skeleton()->Update(0);
    }
}

void ActorCosmeticsForSprite::SetDataAsset(SkeletonData* data) {
    if (!Skeleton() || !data) {
        return;
    }
    std::string baseSkin;
    for (const Skin& skin : data->Skins) {
        // The first name containing "base" in any case wins, such as "Body_Base". With none, the
        // name passed on is empty.
        if (ToLower(skin.Name).find("base") != std::string::npos) {
            baseSkin = skin.Name;
            break;
        }
    }
    Skeleton()->Initialize(data, baseSkin);
}

} // namespace bb
