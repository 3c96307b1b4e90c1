#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ButtonPlayLevelNew;

// Gives a map pin its golden look while its level is the golden one, and brings it into view.
class MapPinGolden final : public Component {
public:
    static void Describe(Type<MapPinGolden>& type);

private:
    void OnWake() override;
    void OnEnable() override { Start(Refresh()); }
    void OnDisable() override { CancelAllCalls(); }
    Routine Refresh();
    void FocusOnThisPin() const;

    Ref<ButtonPlayLevelNew> _button;
    float _scrollToDelay = 0.5f;
    std::vector<Ref<Object>> _showWhenGolden;
    std::vector<Ref<Object>> _hideWhenGolden;
};

} // namespace bb
