#pragma once

#include "engine/scene/Component.h"

namespace bb {

class CurrencyInfo;

// Starts an endless run with an empty purse, and holds whether and how often the run has been continued.
class EndlessManager final : public Component {
public:
    static void Describe(Type<EndlessManager>& type);

    // A continue is under way.
    static inline bool ShouldContinue = false;
    static inline int Continues = 0;

private:
    void OnFirstFrame() override;

    Ref<CurrencyInfo> _crystalsInfo;
};

} // namespace bb
