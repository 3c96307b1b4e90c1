/*
 * Judges whether a chunk may be laid, applies what laying it changes, and retires it once it is
 * far enough behind the camera. Init has to come first, because the conditions and the sorting
 * order read the generator stored there. While picking, the generator asks CheckCondition; after
 * placing the chunk it calls Spawned. From then on the chunk watches its own right end and hands
 * itself back.
 */
#include "levels/Endless/EndlessChunk.h"

#include "character/Actor/ActorController.h"
#include "engine/render/shape/SpriteShapeRenderer.h"
#include "foundation/Lock/LockManager.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/Endless/EndlessGenerator.h"

namespace bb {

void EndlessChunk::Condition::Describe(bb::Type<Condition>& type) {
    type.Field("_type", &Condition::_type)
        .Field("_info", &Condition::_info)
        .Field("_value", &Condition::_value)
        .Field("_int", &Condition::_int)
        .Field("_modifyLock", &Condition::_modifyLock);
}

bool EndlessChunk::Condition::CheckCondition(const EndlessGenerator& generator) const {
    switch (_type) {
        case Type::Distance:
            return InRange(generator.TotalLength());
        case Type::Chunks:
            return InRange(generator.ChunkCount());
        case Type::Locked:
            // Without a lock manager both lock conditions fail, so a chunk that has either of them
            // is not picked.
            return LockManager::Instance && !LockManager::Instance->IsUnlocked(_info);
        case Type::Unlocked:
            return LockManager::Instance && LockManager::Instance->IsUnlocked(_info);
        case Type::PossessionLeast:
            return PossessionManager::Held(_info) >= _int;
        case Type::PossessionMost:
            return PossessionManager::Held(_info) <= _int;
        default:
            return true;
    }
}

void EndlessChunk::Condition::Spawned() const {
    if (!LockManager::Instance) {
        return;
    }
    // Flipping the lock makes this same condition fail at the next check, so the chunk stays out
    // until something else flips the lock back.
    if (_modifyLock && _type == Type::Locked) {
        LockManager::Instance->Unlock(_info);
    } else if (_modifyLock && _type == Type::Unlocked) {
        LockManager::Instance->Lock(_info);
    }
}

bool EndlessChunk::Condition::InRange(int number) const {
    // Both bounds are rounded and count as inside: 9.6 and 20.4 let 10 through 20 pass.
    return number >= RoundToInt(_value.x) && number <= RoundToInt(_value.y);
}

void EndlessChunk::Describe(Type<EndlessChunk>& type) {
    type.Field("_settings", &EndlessChunk::_settings)
        .Field("_categoryIn", &EndlessChunk::_categoryIn, Required)
        .Field("_categoryOut", &EndlessChunk::_categoryOut, Required)
        .Field("_difficulty", &EndlessChunk::_difficulty)
        .Field("_length", &EndlessChunk::_length)
        .Field("_conditions", &EndlessChunk::_conditions)
        .Field("_insistent", &EndlessChunk::_insistent);
}

void EndlessChunk::Init(EndlessGenerator& generator) {
    _generator = &generator;
    // The generator sets the static settings before it makes its chunks, so the fallback is there
    // in time for the length lookup below.
    if (!_settings) {
        _settings = EndlessGenerator::Settings;
    }
    _unitLength = _settings->GetLength(_length);
}

bool EndlessChunk::CheckCondition() const {
    // A chunk without conditions passes.
    return std::ranges::all_of(_conditions, [&](const Condition& each) { return each.CheckCondition(*_generator); });
}

void EndlessChunk::Spawned() {
    // The generator raises its count after this call, so the first three chunks get orders 0, 1
    // and 0.
    SetSortingLayer();
    for (const Condition& condition : _conditions) {
        condition.Spawned();
    }
}

void EndlessChunk::OnUpdate() {
    if (!_generator) {
        return;
    }
    SetCurrent();
    const float rightEnd = Position().x + static_cast<float>(_unitLength);
    // A chunk at 100 with length 40 ends at 140; with an unspawn distance of 30 it goes once the
    // view's left edge reaches 170.
    if (rightEnd <= _generator->LeftEdge() - static_cast<float>(EndlessGenerator::Settings->UnspawnBehindDistance())) {
        _generator->UnspawnChunk(*this);
    }
}

// Neighbours overlap at their joint, so they take turns at being in front.
void EndlessChunk::SetSortingLayer() {
    _spriteshapeRenderer = GetObject().GetInChildren<SpriteShapeRenderer>();
    if (_spriteshapeRenderer) {
        _spriteshapeRenderer->Order = _generator->ChunkCount() % 2;
    }
}

void EndlessChunk::SetCurrent() {
    const ActorController* actor = ActorController::Instance;
    if (Current.Get() != this && actor && Position().x <= actor->Position().x) {
        Previous = std::exchange(Current, this);
    }
}

} // namespace bb
