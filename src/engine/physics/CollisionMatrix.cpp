/*
 * Keeps one list of layer limits for the whole program, filled on enabling and read by the static
 * query; while it is empty, all layers meet.
 */
#include "engine/physics/CollisionMatrix.h"

namespace bb {

namespace {

std::vector<std::pair<int, LayerMask>> limits;

} // namespace

void CollisionMatrix::Describe(Type<CollisionMatrix>& type) {
    type.Field("MeetsOnly", &CollisionMatrix::_meetsOnly);
}

bool CollisionMatrix::Meet(int layer, int otherLayer) {
    return std::none_of(limits.begin(), limits.end(), [&](const auto& limit) {
        const auto& [limited, mask] = limit;
        // Either side's limit can forbid the pair, so two listed layers must each have the other
        // in their mask.
        return (limited == layer && !mask.Contains(otherLayer)) || (limited == otherLayer && !mask.Contains(layer));
    });
}

void CollisionMatrix::OnEnable() {
    limits.clear();
    for (const auto& [name, mask] : _meetsOnly) {
        limits.emplace_back(Layers::Index(name), mask);
    }
}

void CollisionMatrix::OnDisable() {
    limits.clear();
}

} // namespace bb
