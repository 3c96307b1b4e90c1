#pragma once

#include "engine/scene/Component.h"
#include "foundation/Currency/CurrencyInfo.h"

namespace bb {

class Button;

// Cheats for trying the game out. Without one in the scene, levels and items are unlocked but not saved.
class DebugManager final : public Component {
public:
    static constexpr int UNLOCK_AMOUNT = 999;

    static void Describe(Type<DebugManager>& type);

    static inline Ref<DebugManager> Instance;

    static void UnlockLevels();
    // Outfit pieces and decorations.
    static void UnlockItems();
    static void UnlockActors();

    void AddJams(int amount) const;
    void ToggleGameplayUI() const;

private:
    using Items = std::vector<Ref<ScriptableWithID>>;

    void OnWake() override;
    void HelpUISetActive() const { _helpUI->SetActive(!_helpUI->IsActiveSelf()); }

    Ref<Object> _helpUI;
    Ref<Button> _helpButton;
    Ref<CurrencyInfo> _currencyJam;
    Ref<CurrencyInfo> _currencyFruit;
    Items _unlockWithItems;
    Items _unlockWithLevels;
    Items _unlockWithAny;
};

} // namespace bb
