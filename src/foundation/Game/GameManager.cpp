/*
 * Holds the player's settings and the chosen character, and passes them on to input, audio,
 * language and scenes. The settings object is the shared state: Load fills it, language changes
 * and level starts update it, and Save writes it out whole. OnWake subscribes to the events that
 * drive the rest. Whether a save is loaded or not found, the path ends in ApplySettings, which
 * sets the volumes that were silenced on the first frame.
 */
#include "foundation/Game/GameManager.h"

#include "character/Actor/ActorControllerSettings.h"
#include "character/Actor/ActorInfo.h"
#include "character/Input/InputManager.h"
#include "engine/core/Json.h"
#include "engine/device/Screen.h"
#include "foundation/Audio/AudioManager.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Save/SaveManager.h"
#include "foundation/Utils/CameraManager.h"
#include "foundation/Utils/FancyLogger.h"
#include "foundation/Utils/ScenesHandler.h"
#include "foundation/Utils/Utils.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"

namespace bb {

namespace {

constexpr int WAKE_ORDER = -9999;
// In decibels 0 means an unchanged level, so silence needs a large negative number; -100 leaves a
// hundred-thousandth of the amplitude.
constexpr float SILENT_DECIBELS = -100;
constexpr float VOLUME_DELAY = 1;

} // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.WakeOrder(WAKE_ORDER)
        .Field("GameName", &GameManager::GameName)
        .Field("ActorInfos", &GameManager::ActorInfos)
        .Field("ActorSettings", &GameManager::ActorSettings)
        .Field("ActorSettingsOverride", &GameManager::ActorSettingsOverride)
        .Field("AllowLockedActors", &GameManager::AllowLockedActors)
        .Field("_mapSceneName", &GameManager::_mapSceneName)
        .Field("_settings", &GameManager::_settings)
        .Field("HasEndless", &GameManager::HasEndless);
}

Settings& GameManager::Settings() {
    // One object shared by all callers, so a change made without a manager is still there on the
    // next call.
    static bb::Settings unowned;
    return Instance ? Instance->_settings : unowned;
}

void GameManager::ChangeSelectedActorIndex(int index, bool loop) {
    // With no characters no index is valid, so the selection and the stored index both stay as
    // they are.
    if (ActorInfoCount() == 0) {
        return;
    }
    // Corrects the index in place, and the lines below store the corrected one: with 4 characters,
    // 4 becomes 0 when looping and 3 when clamped.
    Utils::ChangeIndex(index, ActorInfoCount(), loop);
    _settings.SelectedActorIndex = index;
    // The new index is stored before the comparison, so listeners already read it from
    // SelectedActorIndex. Choosing the same character again raises no event.
    if (std::exchange(_selectedActorIndex, index) != index) {
        OnActorSelectionChanged(index);
    }
}

ActorInfo* GameManager::SelectedActorInfo() const {
    return ActorInfos ? ActorInfos->At(_selectedActorIndex) : nullptr;
}

int GameManager::ActorInfoCount() const {
    return ActorInfos ? ActorInfos->Count() : 0;
}

ActorInfo* GameManager::GetActorInfoFromID(std::string_view id) const {
    return ActorInfos ? ActorInfos->GetActorInfoByID(id) : nullptr;
}

std::optional<std::string> GameManager::Save() {
    return Json::Write(_settings);
}

bool GameManager::Load(const std::string& text) {
    if (!Json::Fill(text, _settings)) {
        return false;
    }
    // Goes through the normal change, so an index saved when there were more characters is brought
    // back into range, and listeners hear of a different choice.
    ChangeSelectedActorIndex(_settings.SelectedActorIndex);
    return true;
}

void GameManager::OnWake() {
    Instance = this;
    SaveManager::OnLoaded.Add(this, &GameManager::OnLoaded);
    SaveManager::OnSaveNotFound.Add(this, &GameManager::OnSaveNotFound);
    LevelManager::OnLevelStart.Add(this, &GameManager::OnLevelStart);
    if (ActorSettings) {
        ActorSettings->SetActorControllerSettingsOverride(ActorSettingsOverride, ActorInfos);
    }
    // Takes the language already in use as the starting point; the listener below then keeps the
    // index current, so that a save carries the latest choice.
    if (LocalisationManager::Instance) {
        _settings.SelectedLanguageIndex = static_cast<int>(LocalisationManager::Instance->CurrentLanguage());
    }
    LocalisationManager::OnLanguageChanged.Add(this, [this](LocalisationManager::LANGUAGE language) {
        _settings.SelectedLanguageIndex = static_cast<int>(language);
    });
    Screen::SetNeverSleeps(true);
    if (_mapSceneName) {
        _mapSceneName->SetValue(_settings.MapSceneName);
    }
    ScenesHandler::MapSceneName = _settings.MapSceneName;
    // Kept aside because Load refills the settings. ApplySettings puts this value back, so a saved
    // one does not take effect.
    _savedInputModeCanBeSet = _settings.InputModeCanBeSet;
}

// Silent until the stored volumes are known.
void GameManager::OnFirstFrame() {
    if (AudioManager* audio = AudioManager::Instance) {
        audio->Mixer->SetFloat("MusicVolume", SILENT_DECIBELS);
        audio->Mixer->SetFloat("FXVolume", SILENT_DECIBELS);
    }
}

void GameManager::OnDestroy() {
    // Undoes the setting made at wake, which belongs to the device's screen and not to this
    // object.
    Screen::SetNeverSleeps(false);
}

void GameManager::OnLoaded() {
    // GameManagerAgent takes a count of 1 for the first start, so the count must go up before it
    // asks. The sum stops at its limit instead of overflowing.
    _settings.StartsCount = SaturatingAdd(_settings.StartsCount, 1);
    ApplySettings();
}

void GameManager::OnSaveNotFound() {
    ApplySettings();
    // No save has replaced this index, so with a localisation manager it is the language noted at
    // wake or at a later change.
    const auto language = static_cast<LocalisationManager::LANGUAGE>(_settings.SelectedLanguageIndex);
    if (LocalisationManager::Instance) {
        LocalisationManager::Instance->UpdateUsedLanguage(language);
    }
    FancyLogger::LogThirdParty(fmt::format("Language set at <<{0}>>", EnumName(language)));
}

void GameManager::OnLevelStart(const LevelInfo& level) {
    // Input and time scale are global and outlast a level, so a pause or slow motion left by the
    // last one would otherwise carry over into this one.
    InputManager::SetActive(true);
    if (CameraManager* camera = CameraManager::Instance) {
        camera->SetForStart();
        camera->SetShake();
    }
    Time::SetScale(1);
    _settings.LastPlayedLevelInfoID = level.ID;
}

void GameManager::ApplySettings() {
    // A fresh object supplies the built-in swipe values. They overwrite those in the settings as
    // well as in the input manager, so old numbers in a save cannot bring back earlier tuning.
    const bb::Settings fixed;
    InputManager::SwipeAutoFinish = _settings.InputSwipeAutoFinish = fixed.InputSwipeAutoFinish;
    InputManager::SwipeMinDistance = _settings.InputSwipeMinDistance = fixed.InputSwipeMinDistance;
    _settings.InputModeCanBeSet = _savedInputModeCanBeSet;
    if (AudioManager* audio = AudioManager::Instance) {
        audio->SetFXVolume(static_cast<float>(_settings.FXVolume), VOLUME_DELAY);
        // The interface has no volume of its own here and follows the effects setting.
        audio->SetUIVolume(static_cast<float>(_settings.FXVolume), VOLUME_DELAY);
        audio->SetMusicVolume(static_cast<float>(_settings.MusicVolume), VOLUME_DELAY);
    }
}

} // namespace bb
