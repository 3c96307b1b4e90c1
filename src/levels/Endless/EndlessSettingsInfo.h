#pragma once

#include "engine/core/Type.h"
#include "engine/scene/Asset.h"

namespace bb {

class EndlessChunk;
class EndlessGenerator;
class Object;

enum class Difficulty { Easy, Medium, Hard };
enum class Length { Short, Medium, Long };

using EndlessChunks = std::vector<Ref<EndlessChunk>>;

// A kind of joint between two chunks: one must begin with the category that the one before it ends with.
class EndlessCategoryInfo final : public Asset {};

// The pieces of an endless level, and the measures by which they are laid.
class EndlessSettingsInfo final : public Asset {
public:
    static void Describe(Type<EndlessSettingsInfo>& type);

    const EndlessChunks& Chunks() const { return _chunks; }
    EndlessCategoryInfo* StartingCategory() const { return _startingCategory; }
    float ContentChanceMultiplier() const { return _contentChanceMultiplier; }
    int SpawnAheadDistance() const { return _spawnAheadDistance; }
    int UnspawnBehindDistance() const { return _unspawnBehindDistance; }

    // In world units; a length that is not listed is logged, and is 0.
    int GetLength(Length length) const;
    // A difficulty takes over once more chunks than its number have been laid.
    Difficulty GetDifficulty(int units) const;
    // One instance of each template; without any, of each of the regular set.
    EndlessChunks GetChunks(Object* parent, EndlessGenerator& generator, const EndlessChunks& chunks) const;

private:
    Ref<EndlessCategoryInfo> _startingCategory;
    float _contentChanceMultiplier = 1;
    int _spawnAheadDistance = 0;
    int _unspawnBehindDistance = 0;
    std::map<Length, int> _lengths;
    OrderedMap<Difficulty, int> _difficulties;
    EndlessChunks _chunks;
};

} // namespace bb
