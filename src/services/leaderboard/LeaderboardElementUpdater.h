#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Tells when its row of a scrolling list leaves the view or comes back.
class LeaderboardElementUpdater final : public Component {
public:
    enum class Stage { Visible = 0, Above = 1, Below = 2 };

    static inline Event<Stage> OnElementStageChange;

    // For listeners who take the row to be visible again.
    void Restart() { _stage = Stage::Visible; }

private:
    void OnUpdate() override;

    Stage _stage = Stage::Visible;
};

} // namespace bb
