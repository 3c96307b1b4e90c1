/*
 * Adds up the stretches between consecutive points and tells each point that has a neighbour
 * component how far the next one is.
 */
#include "foundation/Utils/LevelDistanceMeasure.h"

namespace bb {

void LevelDistanceMeasure::Describe(Type<LevelDistanceMeasure>& type) {
    type.Field("points", &LevelDistanceMeasure::Points)
        .Action("CalculateDistances", &LevelDistanceMeasure::CalculateDistances);
}

void LevelDistanceMeasure::CalculateDistances() {
    // Absent points go first, because the loop below dereferences every entry.
    std::erase_if(Points, [](const Ref<Object>& point) { return !point; });
    if (Points.empty()) {
        const std::vector<Object*> children = GetObject().Children();
        Points.assign(children.begin(), children.end());
    }
    TotalDistance = 0;
    // Adding to i avoids subtracting from an unsigned size, which would wrap when there are no
    // points. Points at x 0, 3 and 1 give a total of 5, while the first and last are 1 apart.
    for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
        const float distance = glm::distance(Points[i]->Position(), Points[i + 1]->Position());
        TotalDistance += distance;
        if (auto* link = Points[i]->Get<LevelDistanceNeighbour>()) {
            link->Neighbour = Points[i + 1];
            link->DistanceToNeighbour = distance;
        }
    }
    FirstLastDistance = Points.empty() ? 0 : glm::distance(Points.front()->Position(), Points.back()->Position());
}

} // namespace bb
