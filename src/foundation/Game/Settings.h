#pragma once

#include <string>

#include "engine/core/Type.h"

namespace bb {

enum class ActorInputMode : int;

// The player's settings: the content of the "GM" file.
struct Settings {
    static void Describe(Type<Settings>& type);

    int StartsCount = 0;
    std::string MapSceneName;
    int FXVolume = 1;
    int MusicVolume = 1;
    bool CutScenes = true;
    float SkipCutsceneDelay = 3;
    bool InputModeCanBeSet = false; // the content's value wins over the stored one
    ActorInputMode InputMode{};     // gestures
    float ScaleGameplayUI = 1;
    int SelectedActorIndex = 0;
    std::string SelectedDecorationSetID;
    int SelectedLanguageIndex = 0;
    std::string LastPlayedLevelInfoID;
    bool AdsDisabled = false;

    // Not stored.
    float InputSwipeAutoFinish = 0.1f;
    float InputSwipeMinDistance = 30;
};

} // namespace bb
