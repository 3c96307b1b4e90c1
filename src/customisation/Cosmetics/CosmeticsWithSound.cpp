/*
 * Binds the sound and animation members of four kinds of cosmetics to string names, so that they
 * can be reached through their type descriptions. Each description first names its direct base,
 * then adds only the members that its own class declares.
 */
#include "customisation/Cosmetics/CosmeticsWithSound.h"

#include "engine/audio/SoundGroup.h"

namespace bb {

void CosmeticsInfoForGlide::Describe(bb::Type<CosmeticsInfoForGlide>& type) {
    type.Base<CosmeticsInfo>()
        .Field("GlideSound", &CosmeticsInfoForGlide::GlideSound)
        .Field("ShowAnimation", &CosmeticsInfoForGlide::ShowAnimation);
}

void CosmeticsInfoForWeaponAttack::Describe(bb::Type<CosmeticsInfoForWeaponAttack>& type) {
    type.Base<CosmeticsInfo>().Field("WeaponAttackSound", &CosmeticsInfoForWeaponAttack::WeaponAttackSound);
}

void CosmeticsInfoForWeaponImpact::Describe(bb::Type<CosmeticsInfoForWeaponImpact>& type) {
    type.Base<CosmeticsInfo>().Field("WeaponImpactSound", &CosmeticsInfoForWeaponImpact::WeaponImpactSound);
}

// The base named here is CosmeticsInfoForWeaponAttack, not CosmeticsInfo, so WeaponAttackSound
// belongs to this type too and is not listed again.
void CosmeticsInfoForTavik::Describe(bb::Type<CosmeticsInfoForTavik>& type) {
    type.Base<CosmeticsInfoForWeaponAttack>()
        .Field("TavikSoundSelected", &CosmeticsInfoForTavik::TavikSoundSelected)
        .Field("TavikSoundAttack", &CosmeticsInfoForTavik::TavikSoundAttack)
        .Field("TavikSoundDie", &CosmeticsInfoForTavik::TavikSoundDie);
}

} // namespace bb
