#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"

namespace bb {

// Pictures from which a pickup draws its look.
class PickupCustomSprites final : public Asset {
public:
    static void Describe(Type<PickupCustomSprites>& type) { type.Field("Sprites", &PickupCustomSprites::Sprites); }

    // One at random, or none.
    bb::Sprite* Sprite() const { return Random::Pick(Sprites); }

    std::vector<Ref<bb::Sprite>> Sprites;
};

} // namespace bb
