#pragma once

#include "engine/scene/Component.h"

namespace bb {

class CanvasGroup;
class SoundGroup;

// The banner that announces an event over the home screen. It animates itself in, and destroys itself when hidden.
class PopupEvent final : public Component {
public:
    static void Describe(Type<PopupEvent>& type);

    void Hide();

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<SoundGroup> _soundShow;
    Ref<SoundGroup> _soundHide;
};

} // namespace bb
