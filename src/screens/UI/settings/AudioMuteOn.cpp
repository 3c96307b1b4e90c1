#include "screens/UI/settings/AudioMuteOn.h"

#include "engine/audio/AudioMixer.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Game/GameManager.h"

namespace bb {
namespace {

bool CanAct() {
    return GameManager::Instance && GameManager::Settings().FXVolume != 0 && AudioManager::Instance &&
           AudioManager::Instance->Mixer;
}

} // namespace

void AudioMuteOn::Describe(Type<AudioMuteOn>& type) {
    type.Field("_onEnableDelay", &AudioMuteOn::_onEnableDelay)
        .Field("_onDisableDelay", &AudioMuteOn::_onDisableDelay)
        .Field("_inverted", &AudioMuteOn::_inverted)
        .Field("_forceActive", &AudioMuteOn::_forceActive);
}

void AudioMuteOn::Enable() {
    if (!CanAct()) {
        return;
    }
    _active = _forceActive || AudioManager::Instance->Mixer->GetFloat("FXVolume").value_or(0) >= 0;
    if (_active) {
        SetEffects(_inverted, _onEnableDelay);
    }
}

void AudioMuteOn::Disable() {
    if (CanAct() && (_active || _forceActive)) {
        SetEffects(!_inverted, _onDisableDelay);
    }
}

void AudioMuteOn::SetEffects(bool audible, float delay) {
    AudioManager::Instance->SetFXVolume(audible ? static_cast<float>(GameManager::Settings().FXVolume) : 0, delay);
}

void AudioMuteOnPopup::Describe(Type<AudioMuteOnPopup>& type) {
    type.Base<AudioMuteOn>().Field("_popup", &AudioMuteOnPopup::_popup, Required);
}

void AudioMuteOnPopup::OnWake() {
    Popup::OnAction.Add(this, [this](Popup& popup, PanelAction action) {
        if (&popup == _popup.Get()) {
            Follow(action);
        }
    });
}

void AudioMuteOnView::Describe(Type<AudioMuteOnView>& type) {
    type.Base<AudioMuteOn>().Field("_view", &AudioMuteOnView::_view, Required);
}

void AudioMuteOnView::OnWake() {
    View::OnAction.Add(this, [this](View& view, PanelAction action) {
        if (&view == _view.Get()) {
            Follow(action);
        }
    });
}

} // namespace bb
