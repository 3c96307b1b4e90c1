/*
 * Turns the level's tuning tables into answers for the generator and its chunks, and makes the
 * chunk instances that the generator later moves about.
 */
#include "levels/Endless/EndlessSettingsInfo.h"

#include "levels/Endless/EndlessChunk.h"
#include "levels/Endless/EndlessGenerator.h"

namespace bb {

void EndlessSettingsInfo::Describe(Type<EndlessSettingsInfo>& type) {
    type.Field("_startingCategory", &EndlessSettingsInfo::_startingCategory, Required)
        .Field("_contentChanceMultiplier", &EndlessSettingsInfo::_contentChanceMultiplier)
        .Field("_spawnAheadDistance", &EndlessSettingsInfo::_spawnAheadDistance)
        .Field("_unspawnBehindDistance", &EndlessSettingsInfo::_unspawnBehindDistance)
        .Field("_lengths", &EndlessSettingsInfo::_lengths)
        .Field("_difficulties", &EndlessSettingsInfo::_difficulties)
        .Field("_chunks", &EndlessSettingsInfo::_chunks);
}

int EndlessSettingsInfo::GetLength(Length length) const {
    const auto found = _lengths.find(length);
    if (found == _lengths.end()) {
        Log::Error("Length not set for <b>{}</b>", EnumName(length));
        return 0;
    }
    return found->second;
}

Difficulty EndlessSettingsInfo::GetDifficulty(int units) const {
    Difficulty reached = Difficulty::Easy;
    for (const auto& [difficulty, threshold] : _difficulties) {
        // Stops at the first threshold not yet passed, so thresholds must rise in the order of the
        // entries. With Medium at 5 and Hard at 12, five chunks laid still give Easy and the sixth
        // brings Medium.
        if (threshold >= units) {
            break;
        }
        reached = difficulty;
    }
    return reached;
}

EndlessChunks EndlessSettingsInfo::GetChunks(Object* parent, EndlessGenerator& generator,
                                             const EndlessChunks& chunks) const {
    EndlessChunks instances;
    for (const EndlessChunk* original : chunks.empty() ? _chunks : chunks) {
        if (original) {
            // Initialised at once, because a chunk needs its generator and unit length before it
            // can be checked or laid. Empty template slots are skipped.
            instances.emplace_back(&Instantiate(*original, parent))->Init(generator);
        }
    }
    return instances;
}

} // namespace bb
