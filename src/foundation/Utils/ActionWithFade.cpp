/*
 * Waits for the cover to come up, runs the action if the component still exists, then drops the
 * cover without waiting.
 */
#include "foundation/Utils/ActionWithFade.h"

#include "foundation/Utils/ScenesHandler.h"

namespace bb {

Task<> ActionWithFade::RunCovered(Ref<ActionWithFade> self) {
    co_await ScenesHandler::PopupSetActive(true);
    if (self) {
        Guarded(self.Get(), [&] { self->Action(); });
    }
    ScenesHandler::PopupSetActive(false);
}

} // namespace bb
