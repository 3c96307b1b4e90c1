/*
 * Watches where one row of a scrolling list lies against the viewport and raises a shared event
 * when that changes. The first frame finds the content and the viewport by going up from the row.
 * Each update then adds the two offsets, picks a stage and announces it only if it differs from
 * the last.
 */
#include "services/leaderboard/LeaderboardElementUpdater.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace bb {
namespace {

// The top of its rectangle in its parent's coordinates.
float TopInParent(const RectTransform& rect) {
    return rect.GetObject().LocalPosition().y + rect.LocalRect().Max.y;
}

} // namespace

void LeaderboardElementUpdater::OnFirstFrame() {
    _elementRT = &RectTransform::Of(GetObject());
    Object* content = GetObject().Parent();
    _contentRT = content ? &RectTransform::Of(*content) : nullptr;
    if (const Object* viewport = content ? content->Parent() : nullptr) {
        _viewportHeight = RectTransform::LocalRectOf(*viewport).Height();
    }
    _layout = GetObject().Get<LayoutElement>();
}

void LeaderboardElementUpdater::OnUpdate() {
    const Object* viewport = _contentRT ? _contentRT->GetObject().Parent() : nullptr;
    if (!_elementRT || !viewport) {
        return;
    }
    _contentY = TopInParent(*_contentRT) - RectTransform::LocalRectOf(*viewport).Max.y;
    _elementY = TopInParent(*_elementRT) - _contentRT->LocalRect().Max.y;
    // A negative PreferredHeight counts as unset, and the rectangle's own height serves instead.
    const float height = _layout && _layout->PreferredHeight >= 0 ? _layout->PreferredHeight : _elementRT->Height();
    Stage stage = Stage::Visible;
    // A row partly cut off already counts as out of view. With a viewport of 600, a row of 100 and
    // offsets adding up to -550, only 50 are left, so it is Below.
    if (_contentY + _elementY + _viewportHeight < height) {
        stage = Stage::Below;
    } else if (_elementY + _contentY > 0) {
        stage = Stage::Above;
    }
    if (std::exchange(_stage, stage) != stage) {
        OnElementStageChange(stage);
    }
}

} // namespace bb
