#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace bb {

// Owns what the bakers make, for as long as something that was given it exists. That may outlast the baker's scene.
class BakedAssets {
public:
    // Takes the place of what the user was given before of the same type.
    static void Keep(std::shared_ptr<const Tracked> asset, const Tracked& user);
    // Frees the assets whose users are all gone.
    static void Sweep();
};

} // namespace bb
