#include "services/leaderboard/LeaderboardElementUpdater.h"

#include "engine/ui/RectTransform.h"

namespace bb {

void LeaderboardElementUpdater::OnUpdate() {
    const Object* content = GetObject().Parent();
    Object* viewport = content ? content->Parent() : nullptr;
    if (!viewport) {
        return;
    }
    const Rect row = RectTransform::Of(GetObject()).WorldRect();
    const Rect view = RectTransform::Of(*viewport).WorldRect();
    Stage stage = Stage::Visible;
    if (row.Min.y < view.Min.y) {
        stage = Stage::Below;
    } else if (row.Max.y > view.Max.y) {
        stage = Stage::Above;
    }
    if (std::exchange(_stage, stage) != stage) {
        OnElementStageChange(stage);
    }
}

} // namespace bb
