/*
 * Gives buttons and toggles their click by subscribing Play to the widget's own event at wake; an
 * object without the widget stays silent.
 */
#include "foundation/Audio/ControlSounds.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/Audio/AudioManager.h"

namespace bb {

void AudioControl::Play() {
    // Looked up at the first play, not at wake, so the manager may wake later than the control.
    // The clip found is then kept.
    if (!_customClip && AudioManager::Instance) {
        _customClip = AudioManager::Instance->ButtonClip;
    }
    AudioManager::PlayUISound(_customClip, true);
}

void AudioButton::OnWake() {
    if (Button* button = Get<Button>()) {
        button->OnClick.Add(this, &AudioButton::Play);
    }
}

void AudioToggle::OnWake() {
    if (Toggle* toggle = Get<Toggle>()) {
        toggle->OnValueChanged.Add(this, &AudioToggle::Play);
    }
}

} // namespace bb
