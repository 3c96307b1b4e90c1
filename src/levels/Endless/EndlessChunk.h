#pragma once

#include "engine/scene/Component.h"
#include "levels/Endless/EndlessSettingsInfo.h"

namespace bb {

class ScriptableWithID;
class SpriteShapeRenderer;

// One piece of an endless level, with its left end at its origin. It is laid again and again, never destroyed.
class EndlessChunk final : public Component {
public:
    // Something that must hold for the chunk to be picked.
    class Condition {
    public:
        enum class Type { None, Distance, Chunks, Locked, Unlocked, PossessionLeast, PossessionMost };

        static void Describe(bb::Type<Condition>& type);

        bool CheckCondition(const EndlessGenerator& generator) const;
        // With `_modifyLock`, flips the lock that let the chunk through.
        void Spawned() const;

    private:
        bool InRange(int number) const;

        Type _type = Type::None;
        Ref<ScriptableWithID> _info;
        // The least and the most distance, or number of chunks, before this one.
        Vec2 _value{};
        int _int = 0;
        bool _modifyLock = false;
    };

    static void Describe(Type<EndlessChunk>& type);

    // The chunk whose left end the character passed last, and the one before it.
    static inline Ref<EndlessChunk> Current;
    static inline Ref<EndlessChunk> Previous;

    EndlessSettingsInfo* Settings() const { return _settings; }
    EndlessCategoryInfo* CategoryIN() const { return _categoryIn; }
    EndlessCategoryInfo* CategoryOUT() const { return _categoryOut; }
    bb::Difficulty Difficulty() const { return _difficulty; }
    bb::Length Length() const { return _length; }
    int UnitLength() const { return _unitLength; }
    // It is taken before all others whenever it can be.
    bool IsInsistent() const { return _insistent; }

    void Init(EndlessGenerator& generator);
    bool CheckCondition() const;
    void Spawned();

private:
    void OnUpdate() override;
    void SetSortingLayer();
    void SetCurrent();

    // The generator's when absent.
    Ref<EndlessSettingsInfo> _settings;
    Ref<EndlessCategoryInfo> _categoryIn;
    Ref<EndlessCategoryInfo> _categoryOut;
    bb::Difficulty _difficulty = bb::Difficulty::Easy;
    bb::Length _length = bb::Length::Short;
    std::vector<Condition> _conditions;
    bool _insistent = false;

    int _unitLength = 0;
    Ref<EndlessGenerator> _generator;
    // The chunk's ground, looked up at each laying.
    Ref<SpriteShapeRenderer> _spriteshapeRenderer;
};

// Marks the place in a chunk where a continued run begins.
class EndlessCheckpoint final : public Component {};

} // namespace bb
