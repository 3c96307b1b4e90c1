#pragma once

#include "customisation/Cosmetics/CosmeticsInfo.h"
#include "engine/animation/skeleton/AnimationRef.h"

namespace bb {

class SoundGroup;

// A glider.
class CosmeticsInfoForGlide final : public CosmeticsInfo {
public:
    static void Describe(bb::Type<CosmeticsInfoForGlide>& type);

    Ref<SoundGroup> GlideSound;
    // Shows it off when it is tried on.
    AnimationRef ShowAnimation;
};

// A piece that changes the sound of a swing.
class CosmeticsInfoForWeaponAttack : public CosmeticsInfo {
public:
    static void Describe(bb::Type<CosmeticsInfoForWeaponAttack>& type);

    Ref<SoundGroup> WeaponAttackSound;
};

// A piece that changes the sound of a hit.
class CosmeticsInfoForWeaponImpact final : public CosmeticsInfo {
public:
    static void Describe(bb::Type<CosmeticsInfoForWeaponImpact>& type);

    Ref<SoundGroup> WeaponImpactSound;
};

// The look and voice of a companion.
class CosmeticsInfoForTavik final : public CosmeticsInfoForWeaponAttack {
public:
    static void Describe(bb::Type<CosmeticsInfoForTavik>& type);

    Ref<SoundGroup> TavikSoundSelected;
    Ref<SoundGroup> TavikSoundAttack;
    Ref<SoundGroup> TavikSoundDie;
};

} // namespace bb
