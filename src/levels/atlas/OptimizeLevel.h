#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Makes the loaded scenes cheaper to run, on its first frame: skeletons that never rest take 30 steps a second, and
// sprite shapes are built for good and lose their controllers.
class OptimizeLevel final : public Component {
private:
    void OnFirstFrame() override;
    static void OptimizeSkeletonsUpdate();
    static void BakeShapes();
};

} // namespace bb
