/*
 * Fills in the base tile's hooks for one CosmeticsInfo. SetInfo stores the piece, and the other
 * hooks read it, so it has to run before them, as it does in the base Setup.
 */
#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsBase.h"

namespace bb {

// The wardrobe's tile for one piece.
class ElementCosmetics final : public ElementCosmeticsBase {
public:
    ScriptableTag* Tag() const override { return _cosmeticsInfo->Type; }
    bool IsUnseen() const override { return _cosmeticsInfo->IsUnseen(); }

private:
    void OnButtonClicked() override;
    // The cast gives null for another kind of item, and the methods here use the piece unchecked,
    // so Setup must be given a CosmeticsInfo.
    void SetInfo(ScriptableWithID* item) override { _cosmeticsInfo = dynamic_cast<CosmeticsInfo*>(item); }
    void SetLockInfo() override;
    // Compares identity, so only the unlocking of this very piece sets the tile celebrating.
    bool CheckLockInfo(const LockInfo& opened) override { return opened.Item == _cosmeticsInfo; }
    CosmeticsRank* Rank() const override { return _cosmeticsInfo->Rank; }
    Sprite* GetSetSprite() const override { return _cosmeticsInfo->Set ? _cosmeticsInfo->Set->Sprite : nullptr; }
    bool IsOwned() const override;
    bool IsEquipped() const override;

    Ref<CosmeticsInfo> _cosmeticsInfo;
};

} // namespace bb
