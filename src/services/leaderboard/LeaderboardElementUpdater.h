#pragma once

#include "engine/scene/Component.h"

namespace bb {

class LayoutElement;
class RectTransform;

// Tells when its row of a scrolling list leaves the view or comes back.
class LeaderboardElementUpdater final : public Component {
public:
    enum class Stage { Visible = 0, Above = 1, Below = 2 };

    static inline Event<Stage> OnElementStageChange;

    // For listeners who take the row to be visible again.
    void Restart() { _stage = Stage::Visible; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<RectTransform> _contentRT;
    Ref<RectTransform> _elementRT;
    Ref<LayoutElement> _layout;
    float _viewportHeight = 0;
    // Where the content's top stands above the viewport's, and the row's top below the content's, as positions
    // anchored to the top read them.
    float _contentY = 0;
    float _elementY = 0;
    Stage _stage = Stage::Visible;
};

} // namespace bb
