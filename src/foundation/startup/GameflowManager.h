#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class Canvas;
class LevelInfo;
class ScriptableWithID;
class SetInfo;

// The top-level flow: sets up a start of the game, chooses the first screen, and opens what playing levels opens.
class GameflowManager final : public Component {
public:
    enum class FirstStarting { FirstLevel, SplashScreen, MainScreen };
    enum class AfterLevelComplete { NextLevel, ToMapScreen, ToMainScreen };

    static void Describe(Type<GameflowManager>& type);

    static inline Ref<GameflowManager> Instance;

    bool ShouldReturnToMainScreen(const LevelInfo* level) const;
    // Whether the level shows the work-in-progress popup in this kind of build.
    bool ShouldShowWip(const LevelInfo* level) const;
    int TutorialHandAmount() const;
    void StartStoryMode();
    // The home view has been shown.
    void OnViewMainEnabled();

    Ref<ScriptableWithID> TutorialHand;
    Ref<ScriptableWithID> TutorialClub;

private:
    using Items = std::vector<Ref<ScriptableWithID>>;

    void OnWake() override;
    void OnFirstFrame() override { Start(StartUp()); }
    Routine StartUp();
    // Plays the first level itself, or answers the message of the first screen.
    const char* ChooseFirstScreen() const;
    void SetUpEvent();
    void OnLevelLoad() const;
    void OnLevelStart(const LevelInfo& level);
    void OnLevelUnload() const;
    void OnLevelUnlocked(const LevelInfo& level) const;

    FirstStarting _firstStarting = FirstStarting::FirstLevel;
    Items _helps;
    Items _lockInfosAtStart;
    Items _unlockInfosAtStart;

    // The event is set up once for each key; without a key there is none.
    std::string _eventKey;
    Items _unlockInfosAtEvent;
    Ref<Object> _eventPopupInCave;
    Ref<Canvas> _overlayCanvas;
    bool _isFirstStartOfAnEvent = false;

    Ref<ValueBool> _goldenAutoTurnPickups;
    // The items whose saved pickups are there again on every fresh play.
    Items _removeFromLevelSave;
    Ref<LevelInfo> _showWIPPopup;
    Ref<LevelInfo> _showWIPPopupDev;
    std::vector<Ref<LevelInfo>> _levelsToGoBackHome;
    Ref<LevelInfo> _levelToUnlockEndless;
    Ref<ScriptableWithID> _endlessUnlock;
};

} // namespace bb
