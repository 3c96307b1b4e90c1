#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Moves the pictures of all active skeletons and sprite renderers onto shared atlas pages, on its first frame.
class BuildRuntimeAtlasesBehaviour final : public Component {
public:
    static void BakeSkeletons();

private:
    void OnFirstFrame() override;
};

} // namespace bb
