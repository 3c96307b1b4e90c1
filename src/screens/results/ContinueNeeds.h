#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ViewFailGameMode;

// Says what a fail screen's continue waits for: a reached checkpoint, enough of the row's currency, or both. It
// decides as the screen opens, so that what a continue under way takes away is never read as missing.
class ContinueNeeds final : public Component {
public:
    static void Describe(Type<ContinueNeeds>& type);

private:
    void OnEnable() override;

    // The row whose price counts; without one, only the checkpoint does.
    Ref<ViewFailGameMode> _row;
    // Shown while only the checkpoint is missing.
    Ref<Object> _checkpoint;
    // Shown while only the price cannot be paid.
    Ref<Object> _currency;
    // Shown while both are missing; without it, the checkpoint's is.
    Ref<Object> _both;
};

} // namespace bb
