#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"

namespace bb {

// An outfit: pieces that go together.
class CosmeticsInfoCollection final : public ScriptableWithIDNameSprite {
public:
    static void Describe(Type<CosmeticsInfoCollection>& type);

    const CosmeticsList& Infos() const { return _infos; }
    // It stands for the outfit: its character, rank and set are the outfit's.
    CosmeticsInfo* FirstPiece() const { return _infos.empty() ? nullptr : _infos.front().Get(); }
    bool IsFor(const ActorInfo* character) const { return FirstPiece() && FirstPiece()->ActorInfo.Get() == character; }
    // Every piece is owned and still new.
    bool IsUnseen() const;
    // Not one piece is unlocked.
    bool IsLocked() const;

    CosmeticsInfo::CosmeticsKind Kind = CosmeticsInfo::CosmeticsKind::Normal;

private:
    CosmeticsList _infos;
};

// The catalogue of outfits.
class CosmeticsInfoCollections final : public ScriptableInfoWithArray<CosmeticsInfoCollection> {};

} // namespace bb
