#pragma once

#include "engine/core/Ref.h"

namespace bb {

class LevelInfo;
class RectTransform;

struct PopupLevels {
    // A page of a level chooser.
    struct LevelPage {
        Ref<RectTransform> RT;
        Ref<LevelInfo> Info;
    };
};

} // namespace bb
