#pragma once

#include "character/Input/ActorInput.h"

namespace bb {

class Toggle;

// Base of the switches that show and change a setting.
class SettingToggle : public Component {
public:
    static void Describe(Type<SettingToggle>& type);

protected:
    // Shows the setting on the toggle and starts listening to it.
    virtual void Bind(Toggle& toggle) = 0;

private:
    void OnFirstFrame() final;

    // That of its own object unless content names one.
    Ref<Toggle> _toggle;
};

// Switches the sound effects or the music.
class ToggleMixerGroup final : public SettingToggle {
public:
    enum class MixerGroup { FX, Music };

    static void Describe(Type<ToggleMixerGroup>& type);

private:
    void Bind(Toggle& toggle) override;
    void Apply(bool on) const;
    int& Setting() const;

    MixerGroup _mixerGroup = MixerGroup::FX;
    // Without it the group's volume is left to whoever next applies the settings.
    bool _autoUpdate = true;
};

// Chooses one way of steering the character.
class ToggleInputMode final : public SettingToggle {
public:
    static void Describe(Type<ToggleInputMode>& type);

private:
    void Bind(Toggle& toggle) override;
    void Apply(bool on) const;

    ActorInput::InputMode _mode = ActorInput::InputMode::Gestures;
};

// Switches the cutscenes.
class ToggleCutscenes final : public SettingToggle {
    void Bind(Toggle& toggle) override;
    static void Apply(bool on);
};

} // namespace bb
