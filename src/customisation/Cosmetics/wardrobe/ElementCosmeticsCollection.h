#pragma once

#include "customisation/Cosmetics/CosmeticsInfoCollection.h"
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsBase.h"

namespace bb {

// The wardrobe's tile for an outfit. It carries a hint while a stored preference says that the player can afford it.
class ElementCosmeticsCollection final : public ElementCosmeticsBase {
public:
    static void Describe(Type<ElementCosmeticsCollection>& type);

    void Setup(ScriptableWithID* item, ViewCosmetics* view) override;
    ScriptableTag* Tag() const override { return nullptr; }
    bool IsUnseen() const override { return _collectionInfo->IsUnseen(); }

private:
    void OnDisable() override;
    void OnButtonClicked() override;
    void SetInfo(ScriptableWithID* item) override { _collectionInfo = dynamic_cast<CosmeticsInfoCollection*>(item); }
    void SetLockInfo() override;
    bool CheckLockInfo(const LockInfo& opened) override;
    CosmeticsRank* Rank() const override;
    Sprite* GetSetSprite() const override;
    bool IsOwned() const override;
    bool IsEquipped() const override;

    Ref<Object> _costumeHelpGO;
    // Holds the name of the hint's preference.
    Ref<ValueString> _costumeHelpKey;

    Ref<CosmeticsInfoCollection> _collectionInfo;
    // Set for a moment after a celebration, so that buying several pieces at once gives only one.
    bool _checkedLockInfo = false;
};

} // namespace bb
