#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Moves the pictures of all active skeletons and sprite renderers onto shared atlas pages, on its first frame.
class BuildRuntimeAtlasesBehaviour final : public Component {
public:
    static void Describe(Type<BuildRuntimeAtlasesBehaviour>& type);

    static void BakeSkeletons(Include include = Include::ActiveOnly);

private:
    void OnFirstFrame() override;

    // Also takes the sprite renderers and skeletons that wait to be switched on, as the pieces of an endless level do.
    bool _inactiveSprites = false;
};

} // namespace bb
