#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"
#include "levels/Endless/EndlessSettingsInfo.h"

namespace bb {

// Varies a run from time to time, as chunks are laid. It sits beside the generator.
class EndlessEvents final : public Component {
public:
    // Something that may happen again after a wait.
    class TimedModule {
    public:
        // Answering true starts the next wait.
        bool IsAvailable();
        void Reset();

        // The range, in game seconds, that each wait is drawn from.
        Vec2 Cooldown{};

    private:
        float _cooldown = 0;
        double _lastTime = 0; // of the last firing or arming
    };

    // Offers special chunks for one pick.
    class ChunkOverrideModule final : public TimedModule {
    public:
        static void Describe(Type<ChunkOverrideModule>& type);

        void CacheChunks(EndlessGenerator& generator);
        // Its instances when it is due, else none.
        EndlessChunks Trigger() { return IsAvailable() ? _chunks : EndlessChunks{}; }

        EndlessChunks Chunks;

    private:
        EndlessChunks _chunks;
    };

    // Steps or redraws a shared number. The random modes stay below the maximum; the others reach it.
    class IntModule final : public TimedModule {
    public:
        enum class Mode { Random, UnrepeatedRandom, Incremental, ClampedIncremental, LoopedIncremental };

        static void Describe(Type<IntModule>& type);

        void Setup() const { IntValue->SetValue(0); }
        void Trigger();
        void DoTrigger() const;

        Ref<ValueInt> IntValue;
        Ref<ValueInt> MaxValue;

    private:
        int NextValue(int current, int max) const;

        Mode _mode = Mode::Random;
    };

    static void Describe(Type<EndlessEvents>& type);

private:
    void OnWake() override;
    void OnFirstFrame() override;
    EndlessChunks ShouldOverrideChunkList();
    void OnChunkSpawning();

    // The first that is due wins.
    std::vector<ChunkOverrideModule> _chunkOverrides;
    std::vector<IntModule> _intValues;
};

} // namespace bb
