#pragma once

#include "engine/ui/Popup.h"
#include "engine/ui/View.h"

namespace bb {

// Base of the components that hold the sound effects down for a while. One that finds them already down leaves them
// to whoever did that, and none acts while the player has switched them off.
class AudioMuteOn : public Component {
public:
    static void Describe(Type<AudioMuteOn>& type);

protected:
    void Enable();
    void Disable();
    void Follow(PanelAction action) { action == PanelAction::Show ? Enable() : Disable(); }

private:
    static void SetEffects(bool audible, float delay);

    float _onEnableDelay = 0;
    float _onDisableDelay = 0;
    // Brings the effects up instead, and down afterwards.
    bool _inverted = false;
    bool _forceActive = false;
    bool _active = false;
};

class AudioMuteOnEnableDisable final : public AudioMuteOn {
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }
};

class AudioMuteOnPopup final : public AudioMuteOn {
public:
    static void Describe(Type<AudioMuteOnPopup>& type);

private:
    void OnWake() override;

    Ref<Popup> _popup;
};

class AudioMuteOnView final : public AudioMuteOn {
public:
    static void Describe(Type<AudioMuteOnView>& type);

private:
    void OnWake() override;

    Ref<View> _view;
};

} // namespace bb
