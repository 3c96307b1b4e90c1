/*
 * Binds a stored name to each settings member that is to be described to the engine. The two swipe
 * values of the struct are left out, so they keep their defaults unless code sets them.
 */
#include "foundation/Game/Settings.h"

#include "character/Input/ActorInput.h"

namespace bb {

void Settings::Describe(Type<Settings>& type) {
    // Each name is a string apart from its member, so a member can be renamed without touching the
    // string.
    type.Field("StartsCount", &Settings::StartsCount)
        .Field("MapSceneName", &Settings::MapSceneName)
        .Field("FXVolume", &Settings::FXVolume)
        .Field("MusicVolume", &Settings::MusicVolume)
        .Field("CutScenes", &Settings::CutScenes)
        .Field("SkipCutsceneDelay", &Settings::SkipCutsceneDelay)
        .Field("InputModeCanBeSet", &Settings::InputModeCanBeSet)
        .Field("InputMode", &Settings::InputMode)
        .Field("ScaleGameplayUI", &Settings::ScaleGameplayUI)
        .Field("SelectedActorIndex", &Settings::SelectedActorIndex)
        .Field("SelectedDecorationSetID", &Settings::SelectedDecorationSetID)
        .Field("SelectedLanguageIndex", &Settings::SelectedLanguageIndex)
        .Field("LastPlayedLevelInfoID", &Settings::LastPlayedLevelInfoID)
        .Field("AdsDisabled", &Settings::AdsDisabled);
}

} // namespace bb
