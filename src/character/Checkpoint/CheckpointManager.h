#pragma once

#include <optional>
#include <vector>

#include "character/Checkpoint/CheckpointSave.h"
#include "engine/scene/Component.h"

namespace bb {

class Checkpoint;
class LevelInfo;

// Remembers the last checkpoint, whether the next start of the level continues from it, and how often that was done.
class CheckpointManager final : public Component {
public:
    static void Describe(Type<CheckpointManager>& type);

    static inline Ref<CheckpointManager> Instance;
    // The enabled checkpoints, in the order of enabling.
    static inline std::vector<Ref<Checkpoint>> Checkpoints;
    static inline int ContinuesUsed = 0;

    static bool ShouldContinue() { return Instance && _nextIsContinue; }
    static void SetShouldContinue(bool shouldContinue) { _nextIsContinue = shouldContinue; }
    // The caller then replays the level.
    static void UseCheckpoint() { _nextIsContinue = true; }
    // How many times the price of a continue has doubled.
    static int ContinueCost() { return Instance ? Instance->GetContinueCost() : 0; }
    // From left to right.
    static std::vector<Checkpoint*> OrderedCheckpoints();
    static std::optional<char> GetCheckpointCharKey(const Checkpoint& checkpoint);

    int GetContinueCost() const;
    // Ignored while a continue is pending. Without a checkpoint it forgets the remembered one.
    void SetCheckpoint(const Checkpoint* checkpoint);
    // Forgets the checkpoint and the pending continue.
    void UncheckCheckpoint();

    CheckpointSave Save;
    // A level start that is not a continue.
    DesignerEvent OnLevelStarted;

private:
    void OnWake() override;
    void OnLevelLoad(const LevelInfo& level);
    void OnLevelStart();
    void OnDataReset() const;

    static inline bool _nextIsContinue = false;
    Ref<ValueInt> _continuesFree;
    Ref<const LevelInfo> _level;
};

} // namespace bb
