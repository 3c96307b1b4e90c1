#include "screens/UI/settings/SettingToggles.h"

#include "engine/ui/Toggle.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Game/GameManager.h"
#include "screens/UI/cutscene/ViewVideo.h"

namespace bb {

void SettingToggle::Describe(Type<SettingToggle>& type) {
    type.Field("_toggle", &SettingToggle::_toggle);
}

void SettingToggle::OnFirstFrame() {
    if (Toggle* toggle = _toggle ? _toggle.Get() : Get<Toggle>()) {
        Bind(*toggle);
    }
}

void ToggleMixerGroup::Describe(Type<ToggleMixerGroup>& type) {
    type.Base<SettingToggle>()
        .Field("_mixerGroup", &ToggleMixerGroup::_mixerGroup)
        .Field("_autoUpdate", &ToggleMixerGroup::_autoUpdate);
}

void ToggleMixerGroup::Bind(Toggle& toggle) {
    toggle.SetIsOn(Setting() > 0);
    toggle.OnValueChanged.Add(this, &ToggleMixerGroup::Apply);
}

void ToggleMixerGroup::Apply(bool on) const {
    Setting() = on ? 1 : 0;
    AudioManager* audio = AudioManager::Instance;
    if (!audio) {
        return;
    }
    const float volume = on ? 1 : 0;
    if (_mixerGroup == MixerGroup::FX) {
        audio->SetUIVolume(volume);
    }
    if (_autoUpdate && _mixerGroup == MixerGroup::FX) {
        audio->SetFXVolume(volume);
    } else if (_autoUpdate) {
        audio->SetMusicVolume(volume);
    }
}

int& ToggleMixerGroup::Setting() const {
    Settings& settings = GameManager::Settings();
    return _mixerGroup == MixerGroup::FX ? settings.FXVolume : settings.MusicVolume;
}

void ToggleInputMode::Describe(Type<ToggleInputMode>& type) {
    type.Base<SettingToggle>().Field("_mode", &ToggleInputMode::_mode);
}

void ToggleInputMode::Bind(Toggle& toggle) {
    toggle.OnValueChanged.Add(this, &ToggleInputMode::Apply);
    toggle.SetIsOn(GameManager::Settings().InputMode == _mode);
}

void ToggleInputMode::Apply(bool on) const {
    if (on) {
        GameManager::Settings().InputMode = _mode;
    }
}

void ToggleCutscenes::Bind(Toggle& toggle) {
    toggle.SetIsOn(GameManager::Settings().CutScenes);
    toggle.OnValueChanged.Add(this, &ToggleCutscenes::Apply);
    Apply(toggle.IsOn());
}

void ToggleCutscenes::Apply(bool on) {
    GameManager::Settings().CutScenes = on;
    if (ViewVideo::Instance) {
        ViewVideo::Instance->SetEnabled(on);
    }
}

} // namespace bb
