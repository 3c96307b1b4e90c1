/*
 * Downloads a level's content, loads its scene and runs the preparers that live on an instantiated
 * set of behaviours. PrepareSceneAsync starts all preparers, waits for them and then either
 * finalizes them or undoes the whole set. The live set and the list of preparers found in it are
 * shared state and are replaced or cleared together.
 */
#include "levels/Level/LevelAddressables.h"

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "foundation/Utils/FancyLogger.h"
#include "levels/Level/IPrepareLevel.h"
#include "levels/Level/LevelInfo.h"

namespace bb {

void LevelAddressables::Describe(Type<LevelAddressables>& type) {
    type.Field("_levelBehaviours", &LevelAddressables::_levelBehaviours);
}

Task<bool> LevelAddressables::WaitUserConfirmationAsync() {
    co_return true;
}

Task<bool> LevelAddressables::DownloadLevelInfo(Ref<LevelInfo> level) {
    co_return co_await level->DownloadDependencies() != OperationStatus::Failed;
}

Task<SceneHandle> LevelAddressables::LoadScene(Ref<LevelInfo> level) {
    const SceneHandle load = Content::LoadScene(level->SceneReference.RuntimeKey());
    co_await load;
    co_return load.Succeeded() ? load : SceneHandle();
}

Task<bool> LevelAddressables::PrepareSceneAsync(Ref<LevelInfo> level) {
    std::vector<Task<bool>> loads;
    for (IPrepareLevel* preparer : ScenePrepare()) {
        if (preparer) {
            loads.push_back(preparer->PrepareAsync(level));
        }
    }
    // The loop above has already made the set through ScenePrepare, so a null here means that
    // there was none to make, and preparation fails.
    bool prepared = _loadedLevelBehaviour.Get() != nullptr;
    for (const Task<bool>& load : loads) {
        // The await stands before && so that every load is waited for, even after one has failed.
        // The other way round, Unprepare could run while a preparer is still loading.
        prepared = co_await load && prepared;
    }
    if (!prepared) {
        Unprepare(level);
        FancyLogger::LogAddressables("Failed to prepare scene!", true);
        co_return false;
    }
    FancyLogger::LogAddressables("Loaded scene <<" + level->Name + ">>");
    Finalize(*level);
    co_return true;
}

void LevelAddressables::Finalize(LevelInfo& level) {
    for (IPrepareLevel* preparer : ScenePrepare()) {
        if (preparer) {
            preparer->Finalize(level);
        }
    }
}

void LevelAddressables::Unprepare(LevelInfo* level) {
    for (IPrepareLevel* preparer : ScenePrepare()) {
        if (preparer) {
            preparer->Unprepare(level);
        }
    }
    // The preparers belong to this set, so they are unprepared first and the set is destroyed
    // after that.
    if (Object* set = std::exchange(_loadedLevelBehaviour, nullptr)) {
        set->Destroy();
    }
    _scenePrepare.clear();
}

void LevelAddressables::CreateScenePrepareBehaviours() {
    if (Object* set = std::exchange(_loadedLevelBehaviour, nullptr)) {
        set->Destroy();
    }
    _scenePrepare.clear();
    if (_levelBehaviours) {
        _loadedLevelBehaviour = &Instantiate(*_levelBehaviours);
        // The set has to outlive the change of scene, so it is destroyed by hand in Unprepare or
        // before a new one is made.
        _loadedLevelBehaviour->KeepAcrossScenes();
        for (IPrepareLevel* preparer : _loadedLevelBehaviour->GetAllInChildren<IPrepareLevel>()) {
            _scenePrepare.emplace_back(preparer);
        }
    }
}

std::vector<Ref<IPrepareLevel>> LevelAddressables::ScenePrepare() {
    if (!_loadedLevelBehaviour) {
        CreateScenePrepareBehaviours();
    }
    // Callers loop over a copy, which stays valid if the member list is cleared meanwhile.
    return _scenePrepare;
}

} // namespace bb
