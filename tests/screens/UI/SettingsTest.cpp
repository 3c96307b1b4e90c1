/*
 * Tests that settings controls keep the stored settings, the audio mixer and the objects they show
 * in step. The fixture loads audio and the game manager, reports the save as loaded and waits for
 * the volumes, so every test starts with those in place.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popup.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Save/SaveManager.h"
#include "screens/UI/settings/ShowBy.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

class SettingsTest : public ScreenTest {
protected:
    SettingsTest() {
        Load("[{use: Audio}, {GameManager: {ActorInfos: Characters}}]");
        Frame();
        SaveManager::OnLoaded();
        Advance(3); // the stored volumes come in after a delay
    }

    // Waits 0.4 s so a fade can finish before the value is read. A missing parameter yields 1,
    // which matches neither of the expected levels, -80 and 0, and so fails the check.
    float Decibels(std::string_view parameter) {
        Advance(0.4);
        return AudioManager::Instance->Mixer->GetFloat(parameter).value_or(1);
    }
};

TEST_F(SettingsTest, TheSoundSwitchFadesBothGroupsUnlessEffectsAreLeftAlone) {
    LoadOnCanvas(R"([{use: Switch, name: Both, ToggleMixerGroup: {}},
                     {use: Switch, name: OnlyUi, at: [200, 0], ToggleMixerGroup: {_autoUpdate: false}}])");
    Tap("OnlyUi");
    // Zero means silence in the settings but full level in the mixer, which counts in decibels.
    // With _autoUpdate off the stored effects volume drops while the mixer's effects group stays
    // up.
    EXPECT_EQ(GameManager::Settings().FXVolume, 0);
    EXPECT_EQ(Decibels("UIVolume"), -80);
    EXPECT_EQ(Decibels("FXVolume"), 0);
    Tap("Both");
    EXPECT_EQ(Decibels("FXVolume"), -80);
    EXPECT_EQ(Decibels("MusicVolume"), 0);
}

TEST_F(SettingsTest, OnlyTheMuterThatFoundTheEffectsUpBringsThemBack) {
    Load(
        "{templates: {Quiet: {use: BarePopup, AudioMuteOnPopup: {_popup: .}}}, scene: [{PopupList: {Popups: "
        "[{template: Quiet}]}}]}");
    Popup* outer = Popup::Open("Quiet");
    EXPECT_EQ(Decibels("FXVolume"), -80);
    // The inner popup found the effects already down, so hiding it leaves them at -80. Only the
    // outer one, which lowered them, raises them again.
    Popup::Open("Quiet")->Hide();
    EXPECT_EQ(Decibels("FXVolume"), -80);
    outer->Hide();
    EXPECT_EQ(Decibels("FXVolume"), 0);

    // With the stored volume at 0 the muter has nothing to mute and leaves the mixer where it is,
    // at 0 dB.
    GameManager::Settings().FXVolume = 0;
    Popup::Open("Quiet");
    EXPECT_EQ(Decibels("FXVolume"), 0);
}

TEST_F(SettingsTest, SettingsOutOfRangeOrNotOnOfferAreCorrected) {
    Settings& settings = GameManager::Settings();
    settings.InputMode = ActorInput::InputMode::LeftHanded;
    settings.ScaleGameplayUI = 9;
    LoadOnCanvas(
        "[{use: Slider, max: 2, SliderScaleUI: {}}, {name: Modes}, {ShowByCanChangeInputMode: {_targets: [Modes]}}]");
    // The slider's maximum of 2 caps the stored 9, and the correction is written back to the
    // settings themselves.
    EXPECT_EQ(settings.ScaleGameplayUI, 2);
    EXPECT_EQ(settings.InputMode, ActorInput::InputMode::Gestures);
    EXPECT_FALSE(Find("Modes").IsActive());
}

TEST_F(SettingsTest, APreferenceGuardsItsTargetAndItsOwnChanges) {
    Load("[{name: Hint}, {ShowByPreference: {_target: Hint, _key: {type: ValueString, _value: Seen}}}]");
    auto& show = Find<ShowByPreference>();
    // Turning the component off and on makes it look at the stored value again, which decides
    // whether the target shows.
    const auto shownOnNextEnable = [&] {
        show.SetEnabled(false);
        show.SetEnabled(true);
        return Find("Hint").IsActive();
    };
    show.SetValueToIfOK("once");
    // Refused because a value is already stored, so "once" survives.
    show.SetValueToIfOK("twice");
    EXPECT_EQ(Preferences::GetString("Seen"), "once");
    EXPECT_FALSE(shownOnNextEnable());
    show.SetValueTo("");
    EXPECT_FALSE(Preferences::HasKey("Seen"));
    EXPECT_TRUE(shownOnNextEnable());
}

} // namespace
} // namespace bb
