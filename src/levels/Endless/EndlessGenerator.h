#pragma once

#include "engine/scene/Component.h"
#include "levels/Endless/EndlessSettingsInfo.h"

namespace bb {

// Lays chunks end to end ahead of the camera. All are made when it wakes, and wait under an inactive holder.
class EndlessGenerator final : public Component {
public:
    enum class PickMode { LowerOrEqualDifficulty, OneLessOrEqualDifficulty, EqualDifficulty };

    static void Describe(Type<EndlessGenerator>& type);

    // Of the generator that woke last.
    static inline Ref<EndlessSettingsInfo> Settings;
    // May answer chunks to try first for one pick; an empty list keeps the regular set.
    static inline Hook<EndlessChunks, EndlessGenerator&> ShouldOverrideChunkList;
    static inline Event<EndlessGenerator&, EndlessChunk&> OnChunkSpawning;

    // Where the next chunk's left end goes.
    int TotalLength() const { return _totalLength; }
    int ChunkCount() const { return _chunkCount; }
    // Of the camera's view, in the world.
    float LeftEdge() const { return _leftEdge; }
    Difficulty GetDifficulty() const { return _settings->GetDifficulty(_chunkCount); }

    void SpawnChunk();
    void UnspawnChunk(EndlessChunk& chunk) const;
    EndlessChunks CacheCustomChunks(const EndlessChunks& chunks);

    // None, with a log line, when nothing fits.
    EndlessChunk* GetChunk();
    EndlessChunk* GetChunk(const EndlessChunks& chunkList) const;
    bool CompareToSelectDifficulty(const EndlessChunk& chunk, Difficulty difficulty) const;

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<EndlessSettingsInfo> _settings;
    Ref<Object> _cacheParent;
    PickMode _pickMode = PickMode::LowerOrEqualDifficulty;

    int _totalLength = 0;
    int _chunkCount = 0;
    float _leftEdge = 0;
    Ref<EndlessChunk> _lastChunk;
    EndlessChunks _chunks;
};

} // namespace bb
