/*
 * Backs a set of cheats that unlock levels, items and actors, add jam, and switch the gameplay
 * view and a help panel. The unlock methods are static and work through the global managers, so
 * they do not depend on a component in the scene; a component adds its own lists of extra items.
 * Grants come first, and a single save with a popup comes last, so that the save holds everything
 * granted.
 */
#include "screens/devtools/DebugManager.h"

#include "character/Actor/ActorInfo.h"
#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "customisation/Decoration/DecorationInfo.h"
#include "engine/ui/Button.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "foundation/Save/SaveManager.h"
#include "levels/Level/BiomeInfo.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelInfoExtensions.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/PopupMessage.h"
#include "screens/UI/hud/ViewGameplay.h"

namespace bb {
namespace {

// Sets the amount instead of adding to it, so granting the same item twice still leaves 999. Null
// items are skipped, which lets callers pass lookups and list entries unchecked.
void Grant(ScriptableWithID* item) {
    if (item && PossessionManager::Instance) {
        PossessionManager::Instance->SetPossession(item, DebugManager::UNLOCK_AMOUNT, false);
    }
}

void SaveAndTell(const std::string& title, const std::string& body) {
    SaveManager::SaveAll();
    PopupMessage::Open(title, body, PopupMessage::Buttons{{"OK"}});
}

} // namespace

void DebugManager::Describe(Type<DebugManager>& type) {
    using Self = DebugManager;
    // The unlock methods are static and take no object, so each is wrapped in a lambda that
    // ignores the one it gets; the unary plus turns the lambda into a plain function pointer.
    type.Field("_helpUI", &Self::_helpUI)
        .Field("_helpButton", &Self::_helpButton)
        .Field("_currencyJam", &Self::_currencyJam)
        .Field("_currencyFruit", &Self::_currencyFruit)
        .Field("_unlockWithItems", &Self::_unlockWithItems)
        .Field("_unlockWithLevels", &Self::_unlockWithLevels)
        .Field("_unlockWithAny", &Self::_unlockWithAny)
        .Action(
            "UnlockLevels", +[](Self&) { UnlockLevels(); })
        .Action(
            "UnlockItems", +[](Self&) { UnlockItems(); })
        .Action(
            "UnlockActors", +[](Self&) { UnlockActors(); })
        .Action("AddJams", &Self::AddJams)
        .Action("ToggleGameplayUI", &Self::ToggleGameplayUI);
}

void DebugManager::OnWake() {
    // The first one to wake stays the instance; a later one still wires up its own help button.
    if (!Instance) {
        Instance = this;
    }
    if (_helpButton && _helpUI) {
        _helpButton->OnClick.Add(this, &DebugManager::HelpUISetActive);
    }
}

void DebugManager::UnlockLevels() {
    if (!LevelInfoExtensions::IsLevelManagerValid()) {
        return;
    }
    for (LevelInfo* level : LevelManager::Instance->ChapterInfos->GetAllLevelInfos()) {
        LevelManager::Instance->Utils.UnlockLevel(level);
        // Levels that share a biome grant it repeatedly, which the fixed amount in Grant makes
        // harmless.
        Grant(LevelInfoExtensions::BiomeInfo(level));
    }
    if (Instance) {
        std::ranges::for_each(Instance->_unlockWithLevels, Grant);
        std::ranges::for_each(Instance->_unlockWithAny, Grant);
        SaveAndTell("Unlocked Levels", "All levels were unlocked for testing purposes.");
    }
}

void DebugManager::UnlockItems() {
    if (!LockManager::Instance) {
        return;
    }
    std::ranges::for_each(LockManager::Instance->GetLockInfos<CosmeticsInfo>(false), Grant);
    std::ranges::for_each(LockManager::Instance->GetLockInfos<DecorationInfo>(false), Grant);
    if (Instance) {
        std::ranges::for_each(Instance->_unlockWithItems, Grant);
        std::ranges::for_each(Instance->_unlockWithAny, Grant);
        SaveAndTell("Unlocked Items", "All Cosmetics and Decorations were unlocked for testing purposes.");
    }
}

void DebugManager::UnlockActors() {
    if (!LockManager::Instance) {
        return;
    }
    for (const ActorInfo* actor : LockManager::Instance->GetLockInfos<ActorInfo>(false)) {
        // Saving is put off for each actor, since SaveAndTell saves everything once at the end.
        LockManager::Instance->Unlock(actor, Saving::Later);
    }
    if (Instance) {
        std::ranges::for_each(Instance->_unlockWithAny, Grant);
    }
    SaveAndTell("Unlocked Actors", "All Actors were unlocked for testing purposes.");
}

void DebugManager::AddJams(int amount) const {
    PopupMessage::Open("Cheater!", "You've been given <b>10 Jams</b>.", PopupMessage::Buttons{{"Close"}});
    if (_currencyJam && PossessionManager::Instance) {
        // Adds to the amount already held, where Grant would overwrite it.
        PossessionManager::Instance->AddPossession(_currencyJam, amount);
    }
}

void DebugManager::ToggleGameplayUI() const {
    if (LevelManager::CurrentLevel() && ViewGameplay::Instance) {
        Object& view = ViewGameplay::Instance->GetObject();
        view.SetActive(!view.IsActiveSelf());
    }
}

} // namespace bb
