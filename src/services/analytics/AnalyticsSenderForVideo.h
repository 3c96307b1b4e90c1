#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Reports each cutscene's start and how it ended.
class AnalyticsSenderForVideo final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace bb
