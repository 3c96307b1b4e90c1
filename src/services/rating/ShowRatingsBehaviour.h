#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

class LevelInfo;

// When enabled, asks for a rating once for the furthest of some levels that the player has reached.
class ShowRatingsBehaviour final : public Component {
public:
    struct RatingStruct {
        static void Describe(Type<RatingStruct>& type);

        Ref<bb::LevelInfo> LevelInfo;
        // The possession that marks it as asked.
        Ref<ScriptableWithID> LockInfo;
    };

    static void Describe(Type<ShowRatingsBehaviour>& type);

private:
    void OnEnable() override;

    std::vector<RatingStruct> _ratingsByLevelsCompleted;
};

} // namespace bb
