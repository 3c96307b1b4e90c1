/*
 * Resolves an outfit piece to its skin, tracks whether the player has looked at it, and picks
 * pieces out of a catalogue by id or by filter. A piece refers to its art by skin and slot names,
 * so the content check follows those names down to the attachment. The same skeleton data supplies
 * the lists of names that a piece can choose from.
 */
#include "customisation/Cosmetics/CosmeticsInfo.h"

#include "character/Actor/ActorInfo.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ContentCheck.h"
#include "foundation/Possession/PossessionManager.h"

namespace bb {
namespace {

template <class T>
std::vector<std::string> NamesOf(const std::vector<T>& list) {
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const T& item : list) {
        names.push_back(item.Name);
    }
    return names;
}

} // namespace

void CosmeticsRank::Describe(Type<CosmeticsRank>& type) {
    type.Base<ScriptableWithIDNameSprite>().Field("DetailBanner", &CosmeticsRank::DetailBanner);
}

void CosmeticsInfo::Describe(bb::Type<CosmeticsInfo>& type) {
    type.Base<ScriptableWithIDNameSprite>()
        .Field("Icon", &CosmeticsInfo::Icon)
        .Field("Set", &CosmeticsInfo::Set)
        .Field("Rank", &CosmeticsInfo::Rank)
        .Field("SkeletonData", &CosmeticsInfo::SkeletonData)
        .Field("ActorInfo", &CosmeticsInfo::ActorInfo)
        .Field("SkinName", &CosmeticsInfo::SkinName)
        .Field("SlotName", &CosmeticsInfo::SlotName)
        .Field("Kind", &CosmeticsInfo::Kind)
        .Field("Type", &CosmeticsInfo::Type)
        .Field("_syncedCosmetics", &CosmeticsInfo::_syncedCosmetics);
}

void CosmeticsInfo::Check(ContentCheck& check) const {
    // The slot name is used twice: it finds the slot, and it is also the name under which the skin
    // must hold the attachment. A piece without skeleton data passes the check.
    if (SkeletonData && !(Skin() && Skin()->GetAttachment(SkeletonData->FindSlot(SlotName), SlotName))) {
        check.Problem("the skeleton has no skin \"" + SkinName + "\" that fills the slot \"" + SlotName + "\"");
    }
}

// Null both without skeleton data and when the skeleton has no skin of that name, so callers test
// the result.
const Skin* CosmeticsInfo::Skin() const {
    return SkeletonData ? SkeletonData->FindSkin(SkinName) : nullptr;
}

bool CosmeticsInfo::IsUnseen() const {
    return PossessionManager::Held(this) == Possession::NEW;
}

void CosmeticsInfo::MarkSeen() {
    // Only a piece still held as new goes on to AddPossession, so looking at a piece that the
    // player does not hold adds nothing.
    if (IsUnseen()) {
        PossessionManager::Instance->AddPossession(this);
    }
}

std::vector<std::string> CosmeticsInfo::GetEnumSkins() const {
    return CosmeticsUtils::GetEnumSkins(SkeletonData);
}

std::vector<std::string> CosmeticsInfo::GetEnumSlots() const {
    return CosmeticsUtils::GetEnumSlots(SkeletonData);
}

// Empty entries are passed over, and if two pieces share an id, the earlier one in the catalogue
// is returned.
CosmeticsInfo* CosmeticsInfos::GetCosmeticsInfoByID(std::string_view id) const {
    for (CosmeticsInfo* piece : Infos) {
        if (piece && piece->ID == id) {
            return piece;
        }
    }
    return nullptr;
}

CosmeticsList CosmeticsInfos::GetCosmeticsFiltered(const CosmeticsFilter& filter, bool hidden, bool synced) const {
    return GetCosmeticsFiltered(Infos, filter, hidden, synced);
}

CosmeticsList CosmeticsInfos::GetCosmeticsFiltered(const CosmeticsList& pieces, const CosmeticsFilter& filter,
                                                   bool hidden, bool synced) {
    CosmeticsList accepted;
    for (CosmeticsInfo* piece : pieces) {
        // The filter comes last, so it is not called for an empty entry, nor for a hidden or
        // synced piece that was not asked for. The two flags are independent: with hidden true and
        // synced false, a synced piece is still left out.
        if (piece && filter && (hidden || !piece->IsHidden()) && (synced || !piece->IsSynced()) && filter(*piece)) {
            accepted.emplace_back(piece);
        }
    }
    return accepted;
}

std::vector<std::string> CosmeticsUtils::GetEnumSkins(const SkeletonData* data) {
    return data ? NamesOf(data->Skins) : std::vector<std::string>{};
}

std::vector<std::string> CosmeticsUtils::GetEnumSlots(const SkeletonData* data) {
    return data ? NamesOf(data->Slots) : std::vector<std::string>{};
}

} // namespace bb
