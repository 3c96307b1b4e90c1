#pragma once

#include <vector>

#include "engine/content/ContentHandle.h"
#include "engine/core/Task.h"
#include "engine/scene/Object.h"

namespace bb {

class IPrepareLevel;
class LevelInfo;

// Fetches a level's content and runs its preparers. Every level gets a fresh set of them.
class LevelAddressables {
public:
    static void Describe(Type<LevelAddressables>& type);

    static Task<bool> WaitUserConfirmationAsync();
    static Task<bool> DownloadLevelInfo(Ref<LevelInfo> level);
    // An invalid handle when the load fails.
    static Task<SceneHandle> LoadScene(Ref<LevelInfo> level);

    Task<bool> PrepareSceneAsync(Ref<LevelInfo> level);
    void Finalize(LevelInfo& level);
    void Unprepare(LevelInfo* level);
    void CreateScenePrepareBehaviours();

private:
    // Makes the set when there is none.
    std::vector<Ref<IPrepareLevel>> ScenePrepare();

    Ref<Object> _levelBehaviours;
    Ref<Object> _loadedLevelBehaviour;
    // The preparers found in the live set.
    std::vector<Ref<IPrepareLevel>> _scenePrepare;
};

} // namespace bb
