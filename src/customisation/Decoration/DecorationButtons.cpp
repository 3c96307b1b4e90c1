/*
 * Offers two ways into the decoration picker, neither of which opens it while an instance exists.
 * One may send the player to the room and wait before it opens the popup; the other acts at once,
 * but needs a decoration among the possessions.
 */
#include "customisation/Decoration/DecorationButtons.h"

#include "customisation/Decoration/PopupDecorations.h"
#include "engine/ui/GameEventMessage.h"
#include "engine/ui/Popup.h"
#include "foundation/Currency/CurrencyManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "screens/UI/PopupOpen.h"

namespace bb {

void ButtonPopupDecoration::Describe(Type<ButtonPopupDecoration>& type) {
    type.Action("OpenDecorationsPopup", &ButtonPopupDecoration::OpenDecorationsPopup);
}

Task<> ButtonPopupDecoration::Open() {
    if (CurrencyManager::HasCraftingCurrencies()) {
        GameEventMessage::Send("Room");
        co_await RealSeconds(ROOM_DELAY);
    }
    // Tested after the wait, as the picker may have been opened in the meantime.
    if (!PopupDecorations::Instance) {
        Popup::Open(PopupDecorations::POPUP_NAME);
    }
}

void ButtonDecorationsBG::Describe(Type<ButtonDecorationsBG>& type) {
    type.Action("ShowDecorations", &ButtonDecorationsBG::ShowDecorations);
}

void ButtonDecorationsBG::ShowDecorations() const {
    const PossessionManager* possessions = PossessionManager::Instance;
    if (!possessions || PopupDecorations::Instance) {
        return;
    }
    // Possessions of other kinds fail the cast. An amount of 1, a decoration still Unseen, is
    // already enough.
    const auto isDecoration = [&](const Possession& held) {
        return held.Amount > 0 && dynamic_cast<DecorationInfo*>(possessions->GetInfo(held.ID));
    };
    if (std::ranges::any_of(possessions->Possessions(), isDecoration)) {
        PopupOpen::Open(PopupDecorations::POPUP_NAME, {.BackButton = true});
    }
}

} // namespace bb
