/*
 * Treats an outfit as one tile whose state is derived from its pieces: it is owned when none is
 * locked, worn when all are worn, and priced at the sum of what is still locked. Rank and set
 * picture come from the first piece. Unlocking several pieces together is answered by one
 * celebration, followed by a late redraw. A hint, steered by two stored preferences, is shown in
 * Setup and ended by a click.
 */
#include "customisation/Cosmetics/wardrobe/ElementCosmeticsCollection.h"

#include "customisation/Cosmetics/wardrobe/CosmeticsPrices.h"
#include "customisation/Cosmetics/wardrobe/ViewCosmetics.h"
#include "engine/storage/Preferences.h"

namespace bb {
namespace {

constexpr float CELEBRATION_PAUSE = 0.1f;

} // namespace

void ElementCosmeticsCollection::Describe(Type<ElementCosmeticsCollection>& type) {
    type.Base<ElementCosmeticsBase>()
        .Field("_costumeHelpGO", &ElementCosmeticsCollection::_costumeHelpGO, Required)
        .Field("_costumeHelpKey", &ElementCosmeticsCollection::_costumeHelpKey, Required);
}

void ElementCosmeticsCollection::Setup(ScriptableWithID* item, ViewCosmetics* view) {
    ElementCosmeticsBase::Setup(item, view);
    const std::string& key = _costumeHelpKey->Value();
    // For a key "hint" this reads "hint", which must be "COSMETICS", and "hintID", which must be
    // this outfit's ID. Without an item the hint is hidden and the ID is not read.
    _costumeHelpGO->SetActive(item && Preferences::GetString(key) == "COSMETICS" &&
                              Preferences::GetString(key + "ID") == item->ID);
}

void ElementCosmeticsCollection::OnDisable() {
    CancelAllCalls();
    // The cancelled call was the one that clears this flag; left set, it would make the tile
    // ignore later unlocks.
    _checkedLockInfo = false;
}

void ElementCosmeticsCollection::OnButtonClicked() {
    for (CosmeticsInfo* piece : _collectionInfo->Infos()) {
        piece->MarkSeen();
    }
    if (_costumeHelpGO->IsActiveSelf()) {
        // Overwrites the value that Setup looks for, so the hint does not return at the next
        // redraw.
        Preferences::SetString(_costumeHelpKey->Value(), "BUY");
        _costumeHelpGO->SetActive(false);
    }
    ElementCosmeticsBase::OnButtonClicked();
}

void ElementCosmeticsCollection::SetLockInfo() {
    // Only pieces still locked are counted: of three at 100 each, with one owned, the outfit costs
    // 200. The type is Buyable even when nothing is left to buy; Setup shows no prices then,
    // because the outfit is owned.
    _lockInfo = LockInfo{_collectionInfo, LockType::Buyable, GetPrices(LocksOf(_collectionInfo->Infos())), ""};
}

// If pieces A, B and C open together, A returns true and starts the celebration, while B and C
// return false and so cause no redraw. The delayed Setup makes up for that.
bool ElementCosmeticsCollection::CheckLockInfo(const LockInfo& opened) {
    const CosmeticsList& pieces = _collectionInfo->Infos();
    if (_checkedLockInfo || std::find(pieces.begin(), pieces.end(), opened.Item) == pieces.end()) {
        return false;
    }
    _checkedLockInfo = true;
    CallAfter(CELEBRATION_PAUSE, "EndCelebration", [this] {
        _checkedLockInfo = false;
        // The pieces bought after the first have changed what it should show.
        Setup(_collectionInfo, _view);
    });
    return true;
}

CosmeticsRank* ElementCosmeticsCollection::Rank() const {
    const CosmeticsInfo* first = _collectionInfo->FirstPiece();
    return first ? first->Rank : nullptr;
}

Sprite* ElementCosmeticsCollection::GetSetSprite() const {
    const CosmeticsInfo* first = _collectionInfo->FirstPiece();
    return first && first->Set ? first->Set->Sprite : nullptr;
}

bool ElementCosmeticsCollection::IsOwned() const {
    // An outfit without pieces counts as owned, and so does any outfit when there is no lock
    // manager.
    return LocksOf(_collectionInfo->Infos()).empty();
}

bool ElementCosmeticsCollection::IsEquipped() const {
    const CosmeticsList& pieces = _collectionInfo->Infos();
    // One missing piece is enough for the outfit not to count as worn; an empty outfit passes.
    return _view && std::all_of(pieces.begin(), pieces.end(),
                                [&](const CosmeticsInfo* piece) { return _view->GetCosmeticsOnCurrentActor(piece); });
}

} // namespace bb
