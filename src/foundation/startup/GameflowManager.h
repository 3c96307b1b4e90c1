#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ActorInfo;
class Canvas;
class CosmeticsInfo;
class LevelInfo;
class ScriptableWithID;
class SetInfo;
struct LockInfo;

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
    // The amount held of the tutorial hand's help. Nothing asks for it.
    int _tutorialHandAmount() const;
    bool HasChosenFirstScreen() const { return _hasChosenFirstScreen; }
    void StartStoryMode();
    // The home view has been shown.
    void OnViewMainEnabled();

    Ref<ScriptableWithID> TutorialHand;
    Ref<ScriptableWithID> TutorialClub;
    // What the starting character holds while the club is locked or not owned, and otherwise.
    Ref<CosmeticsInfo> CosmeticsNoClub;
    Ref<CosmeticsInfo> CosmeticsDefaultClub;

private:
    using Items = std::vector<Ref<ScriptableWithID>>;

    void OnWake() override;
    void OnFirstFrame() override { Start(StartUp()); }
    Routine StartUp();
    // Plays the first level itself, or answers the message of the first screen.
    const char* ChooseFirstScreen() const;
    void SetUpFirstStart() const;
    void SetUpEvent();
    void OnLevelLoad() const;
    void OnLevelStart(const LevelInfo& level) const;
    void OnLevelUnload() const;
    void OnLevelUnlocked(const LevelInfo& level) const;

    void CheckClubTutorial() const;
    void OnUnlocked(const LockInfo& lock);
    void OnPossessionChanged(const ScriptableWithID& item) const;

    Ref<ActorInfo> _infoPellik;
    FirstStarting _firstStarting = FirstStarting::FirstLevel;
    // The first level of the first biome of the first chapter, taken as the game starts.
    Ref<LevelInfo> _firstLevelInfo;
    bool _hasChosenFirstScreen = false;
    Items _helps;
    Items _lockInfosAtStart;
    Items _unlockInfosAtStart;
    std::vector<Ref<SetInfo>> _unlockDecorationSets; // on a first start
    Ref<SetInfo> _equipDecorationSet;                // on a first start
    Ref<SetInfo> _equipDecorationSetAlways;

    // The event is set up once for each key; without a key there is none.
    std::string _eventKey;
    Items _unlockInfosAtEvent;
    Ref<SetInfo> _setInfoOfTheEvent;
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
