#pragma once

#include "customisation/Cosmetics/ActorCosmeticsEffectsData.h"
#include "engine/scene/Component.h"

namespace bb {

class ActorAttackMelee;
class ActorController;
class ActorCosmetics;

// Plays the character's glide, swing and hit sounds, which depend on what it wears.
class ActorCosmeticsEffects final : public Component {
public:
    static void Describe(Type<ActorCosmeticsEffects>& type);

private:
    void OnWake() override;

    Ref<ActorController> _controller;
    Ref<ActorCosmetics> _cosmetics;
    Ref<ActorAttackMelee> _attackMelee;
    ActorCosmeticsEffectsData _data;
};

} // namespace bb
