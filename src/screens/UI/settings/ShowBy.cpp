#include "screens/UI/settings/ShowBy.h"

#include "engine/animation/Tweens.h"
#include "engine/storage/Preferences.h"
#include "foundation/Currency/CurrencyManager.h"
#include "foundation/Game/GameManager.h"
#include "foundation/Utils/Extensions.h"
#include "foundation/Values/ScriptableValue.h"
#include "levels/Level/LevelManager.h"

namespace bb {
namespace {

constexpr float PUNCH = 0.2f;
constexpr float PUNCH_SECONDS = 0.3f;

} // namespace

void ShowBy::Describe(Type<ShowBy>& type) {
    type.Field("_target", &ShowBy::_target).Field("_targets", &ShowBy::_targets).Field("_inverted", &ShowBy::_inverted);
}

void ShowBy::OnEnable() {
    const bool shown = Holds() != _inverted;
    Extensions::SetActive(_target, shown);
    Extensions::SetActive(_targets, shown);
}

void ShowByLevel::Describe(Type<ShowByLevel>& type) {
    type.Base<ShowBy>().Field("_levelInfo", &ShowByLevel::_levelInfo, Required);
}

bool ShowByCompletedLevel::Holds() const {
    return LevelManager::Instance && LevelManager::Instance->Utils.IsLevelCompleted(_levelInfo);
}

bool ShowByUnlockedLevel::Holds() const {
    return LevelManager::Instance && LevelManager::Instance->Utils.IsLevelUnlocked(_levelInfo);
}

bool ShowByHasCraftingCurrencies::Holds() const {
    return CurrencyManager::HasCraftingCurrencies();
}

bool ShowByHasEndless::Holds() const {
    return GameManager::Instance && GameManager::Instance->HasEndless;
}

void ShowByInputMode::Describe(Type<ShowByInputMode>& type) {
    type.Base<ShowBy>().Field("_inputmode", &ShowByInputMode::_inputmode);
}

bool ShowByInputMode::Holds() const {
    const Settings& settings = GameManager::Settings();
    return settings.InputModeCanBeSet && settings.InputMode == _inputmode;
}

void ShowByCanChangeInputMode::Describe(Type<ShowByCanChangeInputMode>& type) {
    type.Field("_targets", &ShowByCanChangeInputMode::_targets);
}

void ShowByCanChangeInputMode::OnEnable() {
    Settings& settings = GameManager::Settings();
    Extensions::SetActive(_targets, settings.InputModeCanBeSet);
    if (!settings.InputModeCanBeSet) {
        settings.InputMode = ActorInput::InputMode::Gestures;
    }
}

void ShowByPreference::Describe(Type<ShowByPreference>& type) {
    type.Base<ShowBy>()
        .Field("_key", &ShowByPreference::_key, Required)
        .Field("_showValue", &ShowByPreference::_showValue)
        .Field("_event", &ShowByPreference::_event)
        .Action("SetValueTo", &ShowByPreference::SetValueTo)
        .Action("SetValueToIfOK", &ShowByPreference::SetValueToIfOK)
        .Action("TriggerEventIfOK", &ShowByPreference::TriggerEventIfOK);
}

void ShowByPreference::SetValueTo(const std::string& value) const {
    if (value.empty()) {
        Preferences::DeleteKey(_key->Value());
    } else {
        Preferences::SetString(_key->Value(), value);
    }
    Log::Info("Preference {} set to \"{}\"", _key->AssetName(), value);
}

void ShowByPreference::SetValueToIfOK(const std::string& value) const {
    if (Holds()) {
        SetValueTo(value);
    }
}

void ShowByPreference::TriggerEventIfOK() const {
    if (Holds()) {
        _event();
    }
}

bool ShowByPreference::Holds() const {
    return Preferences::GetString(_key->Value()) == _showValue;
}

void ShowWithDelay::Describe(Type<ShowWithDelay>& type) {
    type.Field("_target", &ShowWithDelay::_target, Required).Field("_delay", &ShowWithDelay::_delay);
}

void ShowWithDelay::OnEnable() {
    Extensions::SetActive(_target, false);
    CallAfter(_delay, "Reveal", [this] { Reveal(); });
}

void ShowWithDelay::OnDisable() {
    CancelAllCalls();
    Tweens::Kill(_target);
}

void ShowWithDelay::Reveal() const {
    Extensions::SetActive(_target, true);
    Tweens::PunchScale(_target, Vec2(PUNCH), PUNCH_SECONDS);
}

} // namespace bb
