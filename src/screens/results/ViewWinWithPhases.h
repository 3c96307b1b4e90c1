#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Currency/CurrencyInfo.h"
#include "foundation/startup/GameflowManager.h"

namespace bb {

class Button;
class Graphic;
class LevelInfo;
class Popup;
class ScenesAgent;
class ViewWinPhase;

// Runs the win screen: turns the fruit into jam, plays the phases in turn, and leads on.
class ViewWinWithPhases final : public Component {
public:
    // A level after whose win the rating popup shows.
    struct RatingStruct {
        static void Describe(Type<RatingStruct>& type);

        Ref<bb::LevelInfo> LevelInfo;
        // Whether to remember, by possessing LockInfo, that it was shown.
        bool Save = false;
        Ref<ScriptableWithID> LockInfo;
    };

    static void Describe(Type<ViewWinWithPhases>& type);

    // The pots made at the start of the last sequence.
    static inline int JamsGotThisPlay = 0;

    void SkipPhase();
    // Once for each sequence, whoever asks.
    void NextLevel();
    void GoToMainScreen();
    void GoToMapScreen();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartPhaseSequence();
    void TransferFruitsIntoJams() const;
    void StartPhase();
    void InvokeStartPhase();
    void EndPhase();
    void FinishPhases();
    void SetInteractible(bool interactable) const;
    const RatingStruct* ShouldShowRating() const;
    bool ShowRating();
    void HideRating();
    static bool IsBossLevelAvailable(const LevelInfo& level);
    static bool CheckIfEnoughTokens(LevelInfo& level);

    Ref<CurrencyInfo> _fruitCurrency;
    Ref<CurrencyInfo> _jamCurrency;
    Ref<ValueInt> _conversionRate;
    GameflowManager::AfterLevelComplete _afterLastPhase = GameflowManager::AfterLevelComplete::NextLevel;
    Ref<ValueString> _mapLevelAddress;
    Ref<ScenesAgent> _sceneAgent;
    Ref<Button> _nextButton;
    Ref<Button> _replayButton;
    float _phaseDelay = 0;
    std::vector<Ref<ViewWinPhase>> _phases;
    Ref<Graphic> _overlay;
    Color _overlayColor = Color::Clear();
    std::vector<RatingStruct> _ratingsAfterLevels;

    int _index = 0;
    Ref<ViewWinPhase> _phase;
    Ref<Popup> _ratingPopup;
    bool _first = true;
    bool _nextLevelActivated = false;
};

} // namespace bb
