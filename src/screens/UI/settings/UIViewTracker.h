#pragma once

#include "engine/scene/Component.h"

namespace bb {

class View;

// Reports to analytics that a view was looked at, and for how long. It must sit outside the view, which goes inactive.
class UIViewTracker final : public Component {
public:
    // Seconds; a shorter look is not reported.
    static constexpr float MinVisible = 2;

    static void Describe(Type<UIViewTracker>& type);

    Ref<bb::View> View;

private:
    void OnUpdate() override;
    std::string ViewName() const;

    bool _visible = false;
    float _timeVisible = 0;
    bool _sentBecameVisible = false;
};

// Gives its own object a tracker for each view beneath it.
class UIViewTrackerAdder final : public Component {
    void OnWake() override;
};

} // namespace bb
