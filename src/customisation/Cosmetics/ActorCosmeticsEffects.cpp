/*
 * Connects a character's events to its sound data on waking. Gliding, swinging and hitting each
 * play a sound, while a change of outfit or character makes the data choose its sounds again. The
 * controller, cosmetics and melee attack are each optional, and one that is not set is skipped.
 */
#include "customisation/Cosmetics/ActorCosmeticsEffects.h"

#include "character/Actor/ActorAttackMelee.h"
#include "character/Actor/ActorController.h"
#include "customisation/Cosmetics/ActorCosmetics.h"

namespace bb {

void ActorCosmeticsEffects::Describe(Type<ActorCosmeticsEffects>& type) {
    type.Field("_controller", &ActorCosmeticsEffects::_controller)
        .Field("_cosmetics", &ActorCosmeticsEffects::_cosmetics)
        .Field("_attackMelee", &ActorCosmeticsEffects::_attackMelee)
        .Field("_data", &ActorCosmeticsEffects::_data)
        .Action("PlaySoundGlide", +[](ActorCosmeticsEffects& effects) { effects._data.PlaySoundGlide(); });
}

void ActorCosmeticsEffects::OnWake() {
    if (_controller) {
        _controller->OnActorStateChanged.Add(this, [this](ActorController&, ActorState state) {
            if (state == ActorState::Glide) {
                _data.PlaySoundGlide();
            }
        });
    }
    if (_cosmetics) {
        _cosmetics->OnCosmeticsListChanged.Add(this, [this](const CosmeticsList& pieces) { _data.Refresh(pieces); });
        _cosmetics->OnActorInfoChanged.Add(this, [this] { _data.SetDefaults(_cosmetics->GetActorInfo()); });
    }
    if (_attackMelee) {
        _attackMelee->OnAttack.Add(this, [this] { _data.PlaySoundAttack(); });
        _attackMelee->OnImpact.Add(this, [this] { _data.PlaySoundImpact(); });
    }
    // Without cosmetics the character is null: the data still records its place, but its sounds
    // stay as they are.
    _data.Setup(GetObject(), _cosmetics ? _cosmetics->GetActorInfo() : nullptr);
}

} // namespace bb
