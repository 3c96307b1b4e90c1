#pragma once

#include "engine/scene/Component.h"
#include "foundation/Game/Settings.h"
#include "foundation/Save/ISavable.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ActorControllerSettings;
class ActorControllerSettingsOverride;
class ActorInfo;
class ActorInfos;
class LevelInfo;

enum class GameName { Story, Pellik };

// Owns the player's settings and the choice of character, and readies input, camera and time for each level.
// Saved as "GM".
class GameManager final : public Component, public ISavable {
public:
    static void Describe(Type<GameManager>& type);

    static inline Ref<GameManager> Instance;
    static inline Event<int> OnActorSelectionChanged;
    static inline bool IsMultiplayer = false;

    // Without a manager these are defaults that are never stored.
    static bb::Settings& Settings();

    int SelectedActorIndex() const { return _selectedActorIndex; }
    void SetSelectedActorIndex(int index) { ChangeSelectedActorIndex(index); }
    // An index out of range wraps around or, without `loop`, is clamped.
    void ChangeSelectedActorIndex(int index, bool loop = true);
    ActorInfo* SelectedActorInfo() const;
    int ActorInfoCount() const;
    ActorInfo* GetActorInfoFromID(std::string_view id) const;

    std::string UniqueID() const override { return "GM"; }
    std::optional<std::string> Save() override;
    bool Load(const std::string& text) override;

    bb::GameName GameName = bb::GameName::Story;
    Ref<bb::ActorInfos> ActorInfos;
    Ref<ActorControllerSettings> ActorSettings;
    Ref<ActorControllerSettingsOverride> ActorSettingsOverride;
    bool AllowLockedActors = false;
    bool HasEndless = false;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnLoaded();
    void OnSaveNotFound();
    void OnLevelStart(const LevelInfo& level);
    void ApplySettings();

    Ref<ValueString> _mapSceneName;
    bb::Settings _settings;
    int _selectedActorIndex = 0;
    bool _savedInputModeCanBeSet = false;
};

} // namespace bb
