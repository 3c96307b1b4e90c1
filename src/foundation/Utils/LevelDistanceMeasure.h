#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace bb {

// Measures a path through a level, for its designer.
class LevelDistanceMeasure final : public Component {
public:
    static void Describe(Type<LevelDistanceMeasure>& type);

    void CalculateDistances();

    // The object's children, when none are given.
    std::vector<Ref<Object>> Points;
    float TotalDistance = 0;
    float FirstLastDistance = 0;

private:
    void OnFirstFrame() override { CalculateDistances(); }
};

// One point of a measured path, and how far it is to the next.
class LevelDistanceNeighbour final : public Component {
public:
    Ref<Object> Neighbour;
    float DistanceToNeighbour = 0;
};

} // namespace bb
