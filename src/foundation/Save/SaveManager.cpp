#include "foundation/Save/SaveManager.h"

namespace bb {

void SaveManager::Describe(Type<SaveManager>& type) {
    type.WakeOrder(-1)
        .Field("_saveFolder", &SaveManager::_saveFolder)
        .Field("_savables", &SaveManager::_savables)
        .Field("_logActivity", &SaveManager::_logActivity);
}

void SaveManager::SaveAll() {
    if (Instance) {
        Instance->Save();
    }
}

// Also refused during the load: a listener that saved then would write defaults over a file not yet read.
void SaveManager::SaveOne(ISavable& savable) {
    if (HasLoaded()) {
        Instance->System->SaveSoon(savable);
    }
}

void SaveManager::Save(bool force) {
    if (!_hasLoaded || (!force && Time::Now() - _lastSave < SHORTEST_INTERVAL)) {
        return;
    }
    _lastSave = Time::Now();
    if (System->Save()) {
        OnSaved();
    }
}

void SaveManager::Load() {
    const bool anyRead = Instance->System->Load();
    Instance->_hasLoaded = true;
    OnLoaded();
    if (!anyRead) {
        OnSaveNotFound();
    }
}

void SaveManager::OnFirstFrame() {
    System.emplace(_savables, _saveFolder, _logActivity);
    Load();
}

// Forced: game time may be standing still, and the process may never be resumed.
void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        Save(true);
    }
}

} // namespace bb
