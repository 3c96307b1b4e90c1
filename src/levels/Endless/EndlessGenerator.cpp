/*
 * Keeps the level laid a set distance ahead of the camera by moving ready-made chunks in and out
 * of a holder. An update lays at most one chunk, picked from an offered special list if that
 * yields one, otherwise from the regular set. The last chunk and the running count steer the next
 * pick through joint category and difficulty, while the running length tells where it goes.
 */
#include "levels/Endless/EndlessGenerator.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/Utils/FancyLogger.h"
#include "levels/Endless/EndlessChunk.h"

namespace bb {
namespace {

EndlessChunk* NoChunk(const std::string& message) {
    FancyLogger::LogContent(message);
    return nullptr;
}

} // namespace

void EndlessGenerator::Describe(Type<EndlessGenerator>& type) {
    type.Field("_settings", &EndlessGenerator::_settings, Required)
        .Field("_cacheParent", &EndlessGenerator::_cacheParent, Required)
        .Field("_pickMode", &EndlessGenerator::_pickMode);
}

void EndlessGenerator::OnWake() {
    // Must precede the caching, because chunks without settings of their own read this while they
    // are initialised.
    Settings = _settings;
    _chunks = CacheCustomChunks({});
}

void EndlessGenerator::OnUpdate() {
    const Rect view = Camera::MainView().Bounds();
    _leftEdge = view.Min.x;
    // With the view's right edge at 50 and a distance of 30, chunks are added while the level is
    // shorter than 80. A wide gap fills over several frames.
    if (view.Max.x + static_cast<float>(_settings->SpawnAheadDistance()) > static_cast<float>(_totalLength)) {
        SpawnChunk();
    }
}

void EndlessGenerator::SpawnChunk() {
    EndlessChunk* chunk = GetChunk();
    if (!chunk) {
        return;
    }
    // Listeners still see the length and count from before this chunk.
    OnChunkSpawning(*this, *chunk);
    // Placed first, so that what it holds is enabled where it belongs.
    chunk->GetObject().SetPosition({_totalLength, 0});
    // Leaving the inactive holder is what switches the chunk on.
    chunk->GetObject().SetParent(&GetObject());
    chunk->Spawned();
    _lastChunk = chunk;
    _totalLength += chunk->UnitLength();
    ++_chunkCount;
}

void EndlessGenerator::UnspawnChunk(EndlessChunk& chunk) const {
    // Under the holder the chunk turns inactive, which is how GetChunk knows that it is free
    // again.
    chunk.GetObject().SetParent(_cacheParent);
}

EndlessChunks EndlessGenerator::CacheCustomChunks(const EndlessChunks& chunks) {
    return _settings->GetChunks(_cacheParent, *this, chunks);
}

EndlessChunk* EndlessGenerator::GetChunk() {
    // Asked once for each pick, since an answer can cost the listener its turn.
    const EndlessChunks special = ShouldOverrideChunkList.Ask({}, *this);
    EndlessChunk* chunk = special.empty() ? nullptr : GetChunk(special);
    return chunk ? chunk : GetChunk(_chunks);
}

EndlessChunk* EndlessGenerator::GetChunk(const EndlessChunks& chunkList) const {
    if (chunkList.empty()) {
        return NoChunk("<color=red>The <b>Chunk Cache</b> is empty, no chunks will be generated!</color>");
    }
    const EndlessCategoryInfo* category = _lastChunk ? _lastChunk->CategoryOUT() : _settings->StartingCategory();
    bool anyFits = false;
    std::vector<EndlessChunk*> pool;
    for (EndlessChunk* chunk : chunkList) {
        if (!chunk || chunk->CategoryIN() != category || !CompareToSelectDifficulty(*chunk, GetDifficulty())) {
            continue;
        }
        // Noted before the checks for use and conditions, so that the log can tell a category or
        // difficulty nobody has from chunks that are merely taken or barred.
        anyFits = true;
        if (chunk->GetObject().IsActive() || !chunk->CheckCondition()) {
            continue;
        }
        // The first insistent chunk in list order wins, without a draw.
        if (chunk->IsInsistent()) {
            return chunk;
        }
        pool.push_back(chunk);
    }
    if (!anyFits) {
        return NoChunk("<color=red>Trying to spawn a chunk with a non-existing difficulty or category.</color>");
    }
    if (pool.empty()) {
        const std::string name = category ? category->AssetName() : "";
        return NoChunk("<color=red>Not enough chunks defined for the category <b>" + name + "</b>.</color>");
    }
    return pool.size() == 1 ? pool.front() : Random::Pick(pool);
}

bool EndlessGenerator::CompareToSelectDifficulty(const EndlessChunk& chunk, Difficulty difficulty) const {
    // Negative for a chunk harder than the level, which no mode accepts. An Easy chunk at Hard
    // gives 2, which passes the first mode but not the second.
    const int easierBy = static_cast<int>(difficulty) - static_cast<int>(chunk.Difficulty());
    switch (_pickMode) {
        case PickMode::LowerOrEqualDifficulty:
            return easierBy >= 0;
        case PickMode::OneLessOrEqualDifficulty:
            return easierBy == 0 || easierBy == 1;
        case PickMode::EqualDifficulty:
            return easierBy == 0;
    }
    return false;
}

} // namespace bb
