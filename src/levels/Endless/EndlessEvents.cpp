/*
 * Hooks into the generator at two moments: before a pick it may offer special chunks, and when a
 * chunk is about to be laid it lets the number modules change their values. Both kinds of module
 * share one timer, which draws a new wait whenever it fires. The first frame makes the special
 * chunks and sets the numbers to zero.
 */
#include "levels/Endless/EndlessEvents.h"

#include "engine/core/Random.h"
#include "levels/Endless/EndlessChunk.h"
#include "levels/Endless/EndlessGenerator.h"

namespace bb {
namespace {

// Bounds the search for a different number: with a maximum of 1 and a current value of 0, each
// draw gives 0 again.
constexpr int MOST_DRAWS = 51;

} // namespace

bool EndlessEvents::TimedModule::IsAvailable() {
    if (Time::Now() < _lastTime + _cooldown) {
        return false;
    }
    // Asking uses up the turn: the wait restarts even if none of the chunks offered turns out to
    // fit.
    Reset();
    return true;
}

void EndlessEvents::TimedModule::Reset() {
    _lastTime = Time::Now();
    _cooldown = Random::Range(Cooldown.x, Cooldown.y);
}

void EndlessEvents::ChunkOverrideModule::Describe(Type<ChunkOverrideModule>& type) {
    type.Field("Cooldown", &TimedModule::Cooldown).Field("Chunks", &ChunkOverrideModule::Chunks);
}

void EndlessEvents::ChunkOverrideModule::CacheChunks(EndlessGenerator& generator) {
    // An empty template list yields a further set of the regular chunks, not an empty cache.
    _chunks = generator.CacheCustomChunks(Chunks);
    // Arming here delays the first offer by a full wait. Number modules are not armed, so they are
    // due at the first chunk.
    Reset();
}

void EndlessEvents::IntModule::Describe(Type<IntModule>& type) {
    type.Field("Cooldown", &TimedModule::Cooldown)
        .Field("_mode", &IntModule::_mode)
        .Field("IntValue", &IntModule::IntValue, Required)
        .Field("MaxValue", &IntModule::MaxValue, Required);
}

void EndlessEvents::IntModule::Trigger() {
    if (IsAvailable()) {
        DoTrigger();
    }
}

void EndlessEvents::IntModule::DoTrigger() const {
    if (_mode == Mode::Incremental) {
        return;
    }
    const int max = MaxValue->Value();
    // A maximum of 0 is settled here, which keeps the modulo in NextValue from dividing by zero.
    IntValue->SetValue(max == 0 ? 0 : NextValue(IntValue->Value(), max));
}

int EndlessEvents::IntModule::NextValue(int current, int max) const {
    int next = SaturatingAdd(current, 1);
    switch (_mode) {
        case Mode::Random:
            return Random::Range(0, max);
        case Mode::UnrepeatedRandom:
            next = current;
            for (int draws = 0; draws < MOST_DRAWS && next == current; ++draws) {
                next = Random::Range(0, max);
            }
            return next;
        case Mode::ClampedIncremental:
            return std::min(next, max);
        case Mode::LoopedIncremental:
            // With a maximum of 3 the values run 0, 1, 2, 3, 1, since 4 % 3 is 1.
            return next > max ? next % max : next;
        default:
            return next;
    }
}

void EndlessEvents::Describe(Type<EndlessEvents>& type) {
    type.Field("_chunkOverrides", &EndlessEvents::_chunkOverrides).Field("_intValues", &EndlessEvents::_intValues);
}

void EndlessEvents::OnWake() {
    EndlessGenerator::ShouldOverrideChunkList.Add(this, &EndlessEvents::ShouldOverrideChunkList);
    EndlessGenerator::OnChunkSpawning.Add(this, &EndlessEvents::OnChunkSpawning);
}

void EndlessEvents::OnFirstFrame() {
    const Ref generator = Get<EndlessGenerator>();
    for (ChunkOverrideModule& module : _chunkOverrides) {
        module.CacheChunks(*generator);
    }
    for (const IntModule& module : _intValues) {
        module.Setup();
    }
}

EndlessChunks EndlessEvents::ShouldOverrideChunkList() {
    for (ChunkOverrideModule& module : _chunkOverrides) {
        // Returning at once leaves the later modules unasked, so their waits are not spent.
        if (EndlessChunks chunks = module.Trigger(); !chunks.empty()) {
            return chunks;
        }
    }
    return {};
}

void EndlessEvents::OnChunkSpawning() {
    for (IntModule& module : _intValues) {
        module.Trigger();
    }
}

} // namespace bb
