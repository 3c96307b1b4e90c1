#pragma once

#include <list>

#include "engine/content/ContentHandle.h"
#include "engine/scene/Component.h"
#include "foundation/Save/ISavable.h"
#include "levels/Level/LevelAddressables.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManagerSaver.h"
#include "levels/Level/LevelManagerUtils.h"
#include "levels/Level/LevelSave.h"

namespace bb {

class ChapterInfos;

// Runs one level at a time on top of the main scene: downloads, loads, starts, ends and unloads it. Saved as "LM".
class LevelManager final : public Component, public ISavable {
public:
    static void Describe(Type<LevelManager>& type);

    static inline Ref<LevelManager> Instance;
    // The level has become the current one, and its scene is about to load.
    static inline Event<LevelInfo&> OnLevelLoad;
    // Also, without a load, on an endless continue.
    static inline Event<LevelInfo&> OnLevelStart;
    // Right after OnLevelStart; true for a replay.
    static inline Event<LevelInfo&, bool> OnLevelPlayOrReplay;
    // True for a win, which comes after any exit cutscene.
    static inline Event<LevelInfo&, bool> OnLevelEnd;
    // The level is still the current one.
    static inline Event<LevelInfo&> OnLevelUnload;
    // Answering true takes over: the taker later plays the level again, or calls EndLevelWin(false).
    static inline Hook<bool, LevelInfo&> HasEnterVideo;
    static inline Hook<bool, LevelInfo&> HasExitVideo;

    // None between levels, and without a manager.
    static LevelInfo* CurrentLevel() { return Instance ? Instance->CurrentLevelInfo.Get() : nullptr; }
    static LevelSave* CurrentSave() { return Instance ? Instance->Saver.GetCurrentLevelSave() : nullptr; }

    Event<LevelInfo&> OnLevelDownloadFailed;
    Event<LevelInfo&> OnLevelLoadFailed;

    // A request is ignored while another is in progress.
    void PlayLevel(LevelInfo* info, bool replay = false) { PlayLevelAsync(info, replay); }
    Task<> PlayLevelAsync(Ref<LevelInfo> info, bool replay);
    void ReplayLevel() { PlayLevelAsync(CurrentLevelInfo, true); }
    // Goes home when there is none.
    void PlayNextLevel();
    // Starts the level that is loaded.
    void PlayLevelEventsInvoke(bool replay);
    void EndLevel(bool win);
    void EndLevelWin(bool withDelay);
    // The win of a level that was left before its exit cutscene began: counted and saved, with no screen to show it.
    void EndLeftLevelWin(LevelInfo& level);
    // Waits for a play request in progress first.
    Task<> UnloadCurrentLevel();
    void UnprepareScene() { _addressables.Unprepare(CurrentLevelInfo); }
    void ResetLevelSaves() const { Saver.ResetLevelSaves(); }
    // Whether a level is being loaded or unloaded.
    bool IsBusy() const { return _isLoading || _isUnloading; }

    std::string UniqueID() const override { return "LM"; }
    std::optional<std::string> Save() override { return Saver.Save(); }
    bool Load(const std::string& text) override { return Saver.Load(text); }

    Ref<bb::ChapterInfos> ChapterInfos;
    std::list<LevelSave> LevelSaves;
    LevelManagerUtils Utils{*this};
    LevelManagerSaver Saver{*this};
    Ref<LevelInfo> CurrentLevelInfo;
    Ref<LevelInfo> PreviousLevelInfo;
    bool PreviousLevelWasWon = false;

private:
    void OnWake() override;
    Task<> RunPlaySequence(Ref<LevelInfo> info, bool replay);
    // Clears the stage under the cover; false when a cutscene takes over instead.
    Task<bool> MakeWayFor(Ref<LevelInfo> info, bool replay);
    Task<> PrepareSceneAsync(bool replay);
    Task<> Unload();
    void CountWin(LevelInfo& level);

    LevelAddressables _addressables;
    SceneHandle _currentLevelHandle;
    bool _isLoading = false;
    bool _isUnloading = false;
};

} // namespace bb
