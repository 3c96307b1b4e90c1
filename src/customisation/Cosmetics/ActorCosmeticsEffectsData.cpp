/*
 * Decides which glide, swing, impact and companion sounds a character has. Each slot keeps a
 * default beside its current sound: SetDefaults fills defaults from the character's media and worn
 * weapon, then Refresh resets the slots and lets the pieces override them. Playing reads the
 * current sound, so a new default counts only after a Refresh.
 */
#include "customisation/Cosmetics/ActorCosmeticsEffectsData.h"

#include "character/Actor/ActorInfo.h"
#include "character/Actor/ActorInfoMedia.h"
#include "customisation/Cosmetics/CosmeticsManager.h"
#include "customisation/Cosmetics/CosmeticsWithSound.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {
namespace {

template <class Kind>
void TakeSound(ActorCosmeticsEffectsAudio& slot, const Ref<CosmeticsInfo>& piece, Ref<SoundGroup> Kind::* sound) {
    // A piece of another kind gives null, so Refresh can offer each piece to all four slots.
    const Kind* ofKind = piece.As<Kind>();
    if (ofKind && ofKind->*sound) {
        slot.Sound = ofKind->*sound;
    }
}

} // namespace

void ActorCosmeticsEffectsAudio::Describe(Type<ActorCosmeticsEffectsAudio>& type) {
    type.Field("Default", &ActorCosmeticsEffectsAudio::Default);
}

void ActorCosmeticsEffectsAudio::SetDefault(SoundGroup* sound) {
    Default = sound;
}

void ActorCosmeticsEffectsData::Describe(Type<ActorCosmeticsEffectsData>& type) {
    type.Field("_glideSound", &ActorCosmeticsEffectsData::_glideSound)
        .Field("_tavikSelectSound", &ActorCosmeticsEffectsData::_tavikSelectSound)
        .Field("_attackSound", &ActorCosmeticsEffectsData::_attackSound)
        .Field("_impactSound", &ActorCosmeticsEffectsData::_impactSound);
}

void ActorCosmeticsEffectsData::Setup(Object& place, const ActorInfo* character) {
    _place = &place;
    SetDefaults(character);
}

void ActorCosmeticsEffectsData::SetDefaults(const ActorInfo* character) {
    if (!character) {
        return;
    }
    if (character->Media) {
        _glideSound.SetDefault(character->Media->SoundGlide);
        _impactSound.SetDefault(character->Media->SoundWeaponImpact);
    }
    const CosmeticsManager* manager = CosmeticsManager::Instance;
    const CosmeticsList worn = manager ? manager->Utils.GetCosmeticsForActorInfo(character) : CosmeticsList{};
    for (const Ref<CosmeticsInfo>& piece : worn) {
        // Of two weapons the later sets the default, and with none the old default stays. If a
        // worn club set it and a later list has no weapon, Refresh falls back to that club's
        // sound.
        if (const auto* weapon = piece.As<CosmeticsInfoForWeaponAttack>()) {
            _attackSound.SetDefault(weapon->WeaponAttackSound);
        }
    }
    Refresh(worn);
}

void ActorCosmeticsEffectsData::Refresh(const CosmeticsList& pieces) {
    // The slots go back to their defaults first, or the sound of a piece taken off would linger.
    for (ActorCosmeticsEffectsAudio* slot : {&_glideSound, &_attackSound, &_impactSound, &_tavikSelectSound}) {
        slot->SetToDefault();
    }
    for (const Ref<CosmeticsInfo>& piece : pieces) {
        TakeSound(_glideSound, piece, &CosmeticsInfoForGlide::GlideSound);
        TakeSound(_attackSound, piece, &CosmeticsInfoForWeaponAttack::WeaponAttackSound);
        TakeSound(_impactSound, piece, &CosmeticsInfoForWeaponImpact::WeaponImpactSound);
        TakeSound(_tavikSelectSound, piece, &CosmeticsInfoForTavik::TavikSoundSelected);
    }
}

void ActorCosmeticsEffectsData::Play(const ActorCosmeticsEffectsAudio& slot) const {
    AudioManagerForSoundGroups::PlaySoundGroupDataFX(slot.Sound, _place);
}

} // namespace bb
