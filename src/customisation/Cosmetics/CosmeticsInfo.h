#pragma once

#include "foundation/Possession/Possession.h"
#include "foundation/Utils/ScriptableInfoWithArray.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

class ActorInfo;
class CosmeticsInfo;
class SkeletonData;
struct Skin;

using CosmeticsList = std::vector<Ref<CosmeticsInfo>>;
using CosmeticsFilter = std::function<bool(const CosmeticsInfo&)>;

// How special an outfit piece is.
class CosmeticsRank final : public ScriptableWithIDNameSprite {
public:
    static void Describe(Type<CosmeticsRank>& type);

    Ref<bb::Sprite> DetailBanner;
};

// An outfit piece: it fills one slot of one character's skeleton with the attachment that its skin holds for it.
class CosmeticsInfo : public ScriptableWithIDNameSprite, public IPossession {
public:
    enum class CosmeticsKind {
        Normal,
        // Never offered, and listed only when asked for.
        Hidden,
        // Goes on and off only with a piece that names it.
        Synced,
    };

    static void Describe(bb::Type<CosmeticsInfo>& type);
    void Check(ContentCheck& check) const override;

    PossessionSaveMode SaveMode() const override { return PossessionSaveMode::Remote; }
    const bb::Skin* Skin() const;
    bool IsHidden() const { return Kind == CosmeticsKind::Hidden; }
    bool IsSynced() const { return Kind == CosmeticsKind::Synced; }
    // Owned, and not yet looked at in the wardrobe.
    bool IsUnseen() const;
    void MarkSeen();
    const CosmeticsList& SyncedCosmetics() const { return _syncedCosmetics; }
    std::vector<std::string> GetEnumSkins() const;
    std::vector<std::string> GetEnumSlots() const;

    Ref<bb::Sprite> Icon;
    Ref<SetInfo> Set;
    Ref<CosmeticsRank> Rank;
    Ref<bb::SkeletonData> SkeletonData;
    Ref<bb::ActorInfo> ActorInfo;
    std::string SkinName;
    std::string SlotName;
    CosmeticsKind Kind = CosmeticsKind::Normal;
    // The wardrobe's tab.
    Ref<ScriptableTag> Type;

private:
    CosmeticsList _syncedCosmetics;
};

// The catalogue of outfit pieces.
class CosmeticsInfos final : public ScriptableInfoWithArray<CosmeticsInfo> {
public:
    CosmeticsInfo* GetCosmeticsInfoByID(std::string_view id) const;
    // Hidden and synced pieces are left out unless asked for. No filter accepts nothing.
    CosmeticsList GetCosmeticsFiltered(const CosmeticsFilter& filter, bool hidden, bool synced) const;
    static CosmeticsList GetCosmeticsFiltered(const CosmeticsList& pieces, const CosmeticsFilter& filter, bool hidden,
                                              bool synced);
};

// The names that a skeleton offers to outfit pieces; none without a skeleton.
class CosmeticsUtils {
public:
    static std::vector<std::string> GetEnumSkins(const SkeletonData* data);
    static std::vector<std::string> GetEnumSlots(const SkeletonData* data);
};

} // namespace bb
