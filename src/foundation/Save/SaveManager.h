#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/Save/SaveSystem.h"

namespace bb {

// Loads every save file at the start, and writes them on request, on pause and at quit.
class SaveManager final : public Component {
public:
    static void Describe(Type<SaveManager>& type);

    static inline Ref<SaveManager> Instance;
    // After a whole save in which every file was written.
    static inline Event<> OnSaved;
    // Once, after the start-up load, however that went.
    static inline Event<> OnLoaded;
    // Right after OnLoaded, when no file could be read.
    static inline Event<> OnSaveNotFound;

    // These write nothing before the start-up load.
    static void SaveAll();
    static void SaveOne(ISavable& savable);
    // Unless forced, it is skipped within a moment of game time after the last one.
    void Save(bool force = false);

    // Whether the start-up load found the savable's file damaged; asked also by the savables loaded after it.
    static bool WasDamaged(const ISavable& savable) {
        return Instance && Instance->System && Instance->System->WasDamaged(savable);
    }
    // Whether the start-up load has run.
    static bool HasLoaded() { return Instance && Instance->_hasLoaded; }
    const std::string& SaveFolder() const { return _saveFolder; }

    std::optional<SaveSystem> System;

private:
    static constexpr double SHORTEST_INTERVAL = 0.1;

    static void Load();

    void OnWake() override { Instance = this; }
    void OnFirstFrame() override;
    void OnDisable() override { Save(true); }
    void OnApplicationPause(bool paused) override;

    std::string _saveFolder = "Saves";
    std::vector<Ref<ISavable>> _savables;
    bool _logActivity = true;
    double _lastSave = 0;
    bool _hasLoaded = false;
};

} // namespace bb
