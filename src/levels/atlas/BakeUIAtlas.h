#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Moves the pictures of all the images beneath its object onto shared atlas pages, on its first frame.
class BakeUIAtlas final : public Component {
    void OnFirstFrame() override;
};

} // namespace bb
